#pragma once
// Turns the window's SDL events into the engine's input (through InputFeed:
// pointer and wheel in canvas screen space, pixels, y up; keys pressed this
// frame), the screen size after a resize, F11 for full screen, and the request
// to quit (the window closed, or Ctrl+Q); the overlay sees the events it needs besides. The screen is the
// drawable, which on a high-DPI display has more pixels than the window has
// points; pointer positions are scaled to match.
#include "engine/core/Math.h"

#include <cstdint>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class WindowEvents {
public:
    // Reads the drawable size (and dots per inch) into Screen.
    static void UpdateScreenSize(SDL_Window* window, SDL_Renderer* renderer);
    struct Polled {
        bool redraw = false;   // the picture must be drawn afresh
        bool any = false;      // at least one event was handled
    };
    // Handles every pending event.
    static Polled Poll(SDL_Window* window, SDL_Renderer* renderer);
    // A point of a window `windowPoints` large in screen space (pixels of the drawable, y up).
    static Vector2 PointToScreen(Vector2 point, Vector2 windowPoints);
    // Whether a key press with these modifiers (SDL's key code and KMOD_ bits)
    // quits: Ctrl+Q, either Ctrl key, with no Alt or Shift.
    static bool QuitsOnKey(std::int32_t key, std::uint16_t modifiers);
};

} // namespace engine
