/*
 * Resizes an object's rectangle to its content on the axes set to PreferredSize. LateUpdate starts
 * a layout pass unless a group on the same object or on the parent will do it, and the pass then
 * calls Fit. Fit takes its sizes from PreferredSizeOf.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <cmath>

namespace engine {

float ContentSizeFitter::PreferredSizeOf(const SceneObject& object, int axis)
{
    // An enabled group takes precedence over text. With neither, the present size is returned, so
    // fitting changes nothing.
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled())
        return group->PreferredSize(axis);
    UIRect* rect = object.Rect();
    if (auto* text = object.GetComponent<Text>(); text && text->Enabled())
        return axis == 0 ? text->PreferredWidth() : text->PreferredHeight(rect ? rect->Size().x : 0);
    if (!rect)
        return 0;
    return axis == 0 ? rect->Size().x : rect->Size().y;
}

void ContentSizeFitter::Fit()
{
    UIRect* rect = Owner() ? Owner()->Rect() : nullptr;
    if (!rect)
        return;
    // Width first: a text's height depends on it.
    FitMode modes[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] != FitMode::PreferredSize)
            continue;
        float wanted = PreferredSizeOf(*Owner(), axis);
        float now = axis == 0 ? rect->Size().x : rect->Size().y;
        // Rounding differences are ignored, so a settled layout does not set its size again every
        // frame.
        if (std::fabs(wanted - now) > 1e-4f)
            rect->SetSizeWithCurrentAnchors(axis, wanted);
    }
}

void ContentSizeFitter::LateUpdate()
{
    SceneObject* owner = Owner();
    if (!owner)
        return;
    // A group on the same object runs the pass, this fitter included.
    if (auto* group = owner->GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled())
        return;
    if (LayoutPass::IsRoot(*owner))
        LayoutPass::Run(*owner);
}

} // namespace engine
