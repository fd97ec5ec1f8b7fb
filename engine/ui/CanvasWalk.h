#pragma once
// The order in which UI is drawn, and therefore hit: root canvases by sort order
// (scene order among equals), each drawn depth first, parents before children.
#include <functional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

class CanvasWalk {
public:
    // Root canvases of active objects, in draw order.
    static std::vector<Canvas*> RootCanvases();
    // Every active, enabled graphic in draw order.
    static void ForEachGraphic(const std::function<void(Graphic&)>& visit);
    // Places every root canvas on the current screen.
    static void RefreshCanvases();
};

} // namespace engine
