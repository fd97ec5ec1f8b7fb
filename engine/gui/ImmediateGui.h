#pragma once
// The immediate-mode overlay over the app (Dear ImGui, with its SDL2 and
// SDL_Renderer back ends). The frame loop opens it on its renderer (and
// window, when there is one), feeds it the app's pointer input, makes its
// frame around the components' OnImmediateGui hooks and draws it over the
// canvases; components call ImGui directly inside their hook.
//
// The overlay keeps the input it uses: a press on one of its windows, with
// the moves and the release that follow, and the wheel over one of its
// windows; keys while it edits text. The caller passes on to the app only
// what the overlay leaves. Which windows are hit is decided on the rectangles
// of the last frame drawn, so input arriving between frames is routed at once.
#include "engine/core/Math.h"

#include <cstdint>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class ImmediateGui {
public:
    // window may be null (headless): the engine's input is then all it gets.
    static bool Open(SDL_Renderer* renderer, SDL_Window* window);
    static void Close();
    static bool IsOpen();

    // Pointer input in canvas screen space (pixels, y up); true when the overlay keeps it.
    static bool PointerDown(Vector2 position, int button);
    static bool PointerMove(Vector2 position);
    static bool PointerUp(Vector2 position, int button);
    static bool Wheel(Vector2 position, Vector2 steps);
    // True while the overlay takes the keyboard (a text field has the focus).
    static bool WantsKeyboard();
    // A window's event, for what the engine's input does not carry: keys, text, focus.
    static void ProcessEvent(const SDL_Event& event);

    // One overlay frame over a frame of this many pixels: Begin, the hooks draw, End.
    static void BeginFrame(float seconds, int width, int height);
    static void EndFrame();
    // Draws the last frame ended onto the renderer's current target.
    static void Render();
    // Changes whenever what the last frame draws changes; 0 when it draws nothing.
    static std::uint64_t PictureHash();
    // True when the point lies on a window of the last frame.
    static bool IsOverWindow(Vector2 position);
};

} // namespace engine
