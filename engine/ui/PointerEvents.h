#pragma once
// The pointer-event system: a press goes to the top-most active element hit by
// the pointer, and from there up to the first object whose components want
// the event. Release over the pressed object is a click; moving past a few
// pixels starts a drag, which cancels the click unless the same object drags.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class Graphic;

struct PointerEventData {
    Vector2 position;        // canvas screen space: pixels, y up, origin bottom-left
    Vector2 pressPosition;
    Vector2 delta;
    Vector2 scrollDelta;
    int button = 0;          // 0 left, 1 right, 2 middle
    bool dragging = false;
    Handle<SceneObject> pressed;   // object that received the press
    Handle<SceneObject> hit;       // top-most object under the pointer
};

class PointerEvents {
public:
    // Screen-space input, y up. Button 0 only for press/click.
    static void PointerDown(Vector2 position, int button = 0);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position, int button = 0);
    static void Scroll(Vector2 position, Vector2 delta);

    // Top-most active raycast-target graphic at the point, in draw order, that no clip area hides there.
    static Graphic* HitTest(Vector2 position);
    static void Reset();

    static constexpr float DragThreshold = 10;
};

} // namespace engine
