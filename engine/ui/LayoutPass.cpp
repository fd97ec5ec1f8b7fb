/*
 * Lays out an object and its nested groups and fitters by recursion: stretched sizes go down the
 * tree, fitted sizes come back up. The LateUpdate callers ask IsRoot first, so that a nested
 * object is left to its parent's pass.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

template <class T>
T* EnabledOn(const SceneObject& object)
{
    auto* component = object.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

} // namespace

void LayoutPass::Run(SceneObject& object)
{
    if (!object.ActiveSelf())
        return;
    auto* group = EnabledOn<LayoutGroup>(object);
    if (group) {
        group->SizeChildrenAcross();
        // Only a group descends into children, which is why IsRoot looks for a group on the parent
        // and not for a fitter.
        for (auto& child : object.Children())
            if (EnabledOn<LayoutGroup>(*child) || EnabledOn<ContentSizeFitter>(*child))
                Run(*child);
    }
    // Fitted before the children are placed, so they are placed in the final rectangle.
    if (auto* fitter = EnabledOn<ContentSizeFitter>(object))
        fitter->Fit();
    if (group)
        group->PlaceChildren();
}

bool LayoutPass::IsRoot(const SceneObject& object)
{
    const SceneObject* parent = object.Parent();
    // A group in an inactive hierarchy does not count as a parent that will run the pass.
    return !parent || !EnabledOn<LayoutGroup>(*parent) || !parent->ActiveInHierarchy();
}

} // namespace engine
