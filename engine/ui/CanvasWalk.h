#pragma once
// The order in which UI is drawn, and therefore hit: root canvases by sort order
// (scene order among equals), each drawn depth first, parents before children.
// The walk carries the clip of the clip areas above each graphic (screen
// space; none when nothing clips it).
#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class DrawList;
class Graphic;
class SceneObject;

using ScreenClip = std::optional<RectArea>;

class CanvasWalk {
public:
    // Root canvases of active objects, in draw order.
    static std::vector<Canvas*> RootCanvases();
    // Every active, enabled graphic in draw order.
    static void ForEachGraphic(const std::function<void(Graphic&)>& visit);
    // The same, with the clip in force at each graphic.
    static void ForEachGraphic(const std::function<void(Graphic&, const ScreenClip&)>& visit);
    // Every canvas's graphics into one list, each under its clip.
    static void DrawCanvases(DrawList& list);
    // Places every root canvas on the current screen.
    static void RefreshCanvases();
    // Tells the rectangles of active canvases whose size changed (OnRectSizeChanged).
    static void NotifySizeChanges();
};

} // namespace engine
