/*
 * Takes the point through the inverse world matrix into local space, so a turned or scaled
 * rectangle needs no special case.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIRect.h"

namespace engine {

bool Graphic::HitTest(Vector2 screenPoint) const
{
    const SceneObject* owner = Owner();
    if (!owner || !owner->Rect())
        return false;
    Vector2 local = owner->WorldMatrix().Inverse().Apply(screenPoint);
    return owner->Rect()->LocalRect().Contains(local);
}

} // namespace engine
