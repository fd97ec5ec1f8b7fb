/*
 * Recurses through the active objects of the scene and hands what it finds to a visitor, so that
 * drawing and hit testing share one order. CollectCanvases finds the outermost enabled canvases,
 * RootCanvases sorts them, and VisitGraphics goes down from each with the clip that applies there.
 * Nothing is kept between calls: the canvases are gathered again each time.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"

#include <algorithm>

namespace engine {
namespace {

void CollectCanvases(SceneObject& object, std::vector<Canvas*>& out)
{
    if (!object.ActiveSelf())
        return;
    // A disabled canvas does not end the search, so an enabled canvas below it can become a root
    // itself.
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        out.push_back(canvas);
        return; // nested canvases draw with their root
    }
    for (auto& child : object.Children())
        CollectCanvases(*child, out);
}

using ClippedVisit = std::function<void(Graphic&, const ScreenClip&)>;

// The clip is passed by value, so narrowing it here reaches this object and its descendants but
// not its siblings.
void VisitGraphics(SceneObject& object, ScreenClip clip, const ClippedVisit& visit)
{
    if (!object.ActiveSelf())
        return;
    if (UIRect* rect = object.Rect(); rect && rect->GetClipArea()) {
        RectArea bounds = rect->WorldBounds();
        clip = clip ? clip->Intersect(bounds) : bounds;
    }
    for (auto& component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsAlive() && graphic->Enabled())
            visit(*graphic, clip);
    for (auto& child : object.Children())
        VisitGraphics(*child, clip, visit);
}

void NotifyBelow(SceneObject& object)
{
    if (!object.ActiveSelf())
        return;
    if (UIRect* rect = object.Rect())
        rect->NotifyIfSizeChanged();
    // The count is read again on each turn, so the loop stays in bounds if a notification adds or
    // removes children.
    for (size_t i = 0; i < object.ChildCount(); ++i)
        NotifyBelow(*object.Child(i));
}

} // namespace

std::vector<Canvas*> CanvasWalk::RootCanvases()
{
    std::vector<Canvas*> canvases;
    for (auto& root : Scene::Roots())
        CollectCanvases(*root, canvases);
    // Must be stable: sort orders 1, 0, 1 become 0, 1, 1 with the two 1s still in scene order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return canvases;
}

void CanvasWalk::ForEachGraphic(const std::function<void(Graphic&, const ScreenClip&)>& visit)
{
    for (Canvas* canvas : RootCanvases())
        VisitGraphics(*canvas->Owner(), {}, visit);
}

void CanvasWalk::ForEachGraphic(const std::function<void(Graphic&)>& visit)
{
    ForEachGraphic([&](Graphic& graphic, const ScreenClip&) { visit(graphic); });
}

void CanvasWalk::DrawCanvases(DrawList& list)
{
    ForEachGraphic([&](Graphic& graphic, const ScreenClip& clip) {
        list.SetClip(clip);
        graphic.Draw(list);
    });
    // The last graphic's clip would otherwise stay in force for whatever is added to the list
    // next.
    list.SetClip({});
}

void CanvasWalk::RefreshCanvases()
{
    for (Canvas* canvas : RootCanvases())
        canvas->Refresh();
}

void CanvasWalk::NotifySizeChanges()
{
    for (Canvas* canvas : RootCanvases())
        NotifyBelow(*canvas->Owner());
}

} // namespace engine
