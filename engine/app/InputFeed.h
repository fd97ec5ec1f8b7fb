#pragma once
// The one way in for the app's pointer and key input, from the window or a
// script: the overlay takes what it keeps, the rest becomes the polled input
// (held, pressed, released, position, wheel) and the UI's pointer events.
// Positions are in canvas screen space (pixels, y up); wheel turns in steps.
#include "engine/core/Math.h"
#include "engine/platform/Input.h"

namespace engine {

class InputFeed {
public:
    static void PointerDown(Vector2 position, int button = 0);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position, int button = 0);
    static void Wheel(Vector2 position, Vector2 steps);
    static void KeyDown(Key key, char letter = 0);
};

} // namespace engine
