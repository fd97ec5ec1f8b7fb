#pragma once
// Turns the window's SDL events into the engine's input (through InputFeed:
// pointer and wheel in canvas screen space, pixels, y up; keys pressed this
// frame), the screen size after a resize, and the request to quit; the
// overlay sees the events it needs besides.
struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class WindowEvents {
public:
    // Reads the drawable size (and dots per inch) into Screen.
    static void UpdateScreenSize(SDL_Window* window, SDL_Renderer* renderer);
    // Handles every pending event; true when the picture must be drawn afresh.
    static bool Poll(SDL_Window* window, SDL_Renderer* renderer);
};

} // namespace engine
