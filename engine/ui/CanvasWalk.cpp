#include "engine/ui/CanvasWalk.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {
namespace {

void CollectCanvases(SceneObject& object, std::vector<Canvas*>& out)
{
    if (!object.ActiveSelf())
        return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        out.push_back(canvas);
        return; // nested canvases draw with their root
    }
    for (auto& child : object.Children())
        CollectCanvases(*child, out);
}

void VisitGraphics(SceneObject& object, const std::function<void(Graphic&)>& visit)
{
    if (!object.ActiveSelf())
        return;
    for (auto& component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsAlive() && graphic->Enabled())
            visit(*graphic);
    for (auto& child : object.Children())
        VisitGraphics(*child, visit);
}

} // namespace

std::vector<Canvas*> CanvasWalk::RootCanvases()
{
    std::vector<Canvas*> canvases;
    for (auto& root : Scene::Roots())
        CollectCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return canvases;
}

void CanvasWalk::ForEachGraphic(const std::function<void(Graphic&)>& visit)
{
    for (Canvas* canvas : RootCanvases())
        VisitGraphics(*canvas->Owner(), visit);
}

void CanvasWalk::RefreshCanvases()
{
    for (Canvas* canvas : RootCanvases())
        canvas->Refresh();
}

} // namespace engine
