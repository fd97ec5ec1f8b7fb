/*
 * Keeps the rectangle's clip area pointer in step with enabling; disabling clears it only while it
 * still points here, so another clip area's registration survives.
 */
#include "engine/ui/ClipArea.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIRect.h"

namespace engine {

void ClipArea::OnEnabled()
{
    if (UIRect* rect = Owner()->Rect())
        rect->SetClipArea(this);
}

void ClipArea::OnDisabled()
{
    if (UIRect* rect = Owner()->Rect(); rect && rect->GetClipArea() == this)
        rect->SetClipArea(nullptr);
}

} // namespace engine
