/*
 * Poll drains SDL's queue, showing each event to the immediate-mode overlay and then turning it
 * into InputFeed calls, a close request or a change to the window. Pointer positions pass through
 * PointToScreen, which relies on the size UpdateScreenSize last stored in Screen, so that must
 * have run before positions are right. The returned flags tell the caller whether anything came in
 * and whether to draw again.
 */
#include "engine/app/WindowEvents.h"

#include "engine/app/Application.h"
#include "engine/app/DesktopWindow.h"
#include "engine/app/InputFeed.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

Vector2 ToScreen(SDL_Window* window, int x, int y)
{
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    return WindowEvents::PointToScreen({float(x), float(y)}, {float(ww), float(wh)});
}

// Left is 0 and right is 1; the middle and any side buttons share 2.
int ButtonOf(Uint8 button) { return button == SDL_BUTTON_LEFT ? 0 : button == SDL_BUTTON_RIGHT ? 1 : 2; }

} // namespace

Vector2 WindowEvents::PointToScreen(Vector2 point, Vector2 windowPoints)
{
    // The floor of 1 avoids dividing by zero. With a window of 800 by 600 points and a drawable of
    // 1600 by 1200 pixels, the point (100, 50) is doubled and flipped to (200, 1100).
    float sx = float(Screen::Width()) / std::max(windowPoints.x, 1.0f);
    float sy = float(Screen::Height()) / std::max(windowPoints.y, 1.0f);
    return {point.x * sx, float(Screen::Height()) - point.y * sy};
}

void WindowEvents::UpdateScreenSize(SDL_Window* window, SDL_Renderer* renderer)
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // Stays in force when the display is unknown or SDL cannot tell its density.
    float dpi = 96;
    int display = SDL_GetWindowDisplayIndex(window);
    float ddpi = 0;
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        dpi = ddpi;
    Screen::Set(w, h, dpi);
}

bool WindowEvents::QuitsOnKey(std::int32_t key, std::uint16_t modifiers)
{
    const bool ctrl = modifiers & KMOD_CTRL;
    // Caps Lock and Num Lock are in neither mask, so they do not stop the shortcut.
    const bool others = modifiers & (KMOD_SHIFT | KMOD_ALT | KMOD_GUI);
    return key == SDLK_q && ctrl && !others;
}

WindowEvents::Polled WindowEvents::Poll(SDL_Window* window, SDL_Renderer* renderer)
{
    Polled polled;
    if (!window)
        return polled;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        polled.any = true;
        // The overlay's result is not asked for: the engine handles the event as well.
        ImmediateGui::ProcessEvent(event);
        switch (event.type) {
        case SDL_QUIT:
            Application::RequestClose();
            break;
        case SDL_WINDOWEVENT:
            // A move to another display can change the pixel density while the size in points
            // stays the same, so the drawable is measured again.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                UpdateScreenSize(window, renderer);
                polled.redraw = true;
            }
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_MOVED)
                DesktopWindow::NoteGeometry(window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            InputFeed::PointerDown(ToScreen(window, event.button.x, event.button.y), ButtonOf(event.button.button));
            break;
        case SDL_MOUSEBUTTONUP:
            InputFeed::PointerUp(ToScreen(window, event.button.x, event.button.y), ButtonOf(event.button.button));
            break;
        case SDL_MOUSEMOTION:
            InputFeed::PointerMove(ToScreen(window, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // Touch-pads scroll in fractions of a step.
            Vector2 steps{event.wheel.preciseX, event.wheel.preciseY};
            // Undoes the system's reversed scrolling, so a wheel turn has the same sign under
            // either setting.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                steps = steps * -1.0f;
            InputFeed::Wheel(ToScreen(window, x, y), steps);
            break;
        }
        case SDL_KEYDOWN:
            // A held key counts once, Backspace and the arrows included.
            if (event.key.repeat)
                break;
            // Comes before the letters, so Ctrl+Q does not also arrive as a typed q.
            if (QuitsOnKey(event.key.keysym.sym, event.key.keysym.mod)) {
                Application::RequestClose();
                break;
            }
            switch (event.key.keysym.sym) {
            case SDLK_SPACE: InputFeed::KeyDown(Key::Space); break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: InputFeed::KeyDown(Key::Enter); break;
            case SDLK_ESCAPE:
            case SDLK_AC_BACK: InputFeed::KeyDown(Key::Escape); break;
            case SDLK_LEFT: InputFeed::KeyDown(Key::Left); break;
            case SDLK_RIGHT: InputFeed::KeyDown(Key::Right); break;
            case SDLK_UP: InputFeed::KeyDown(Key::Up); break;
            case SDLK_DOWN: InputFeed::KeyDown(Key::Down); break;
            case SDLK_BACKSPACE: InputFeed::KeyDown(Key::Backspace); break;
            case SDLK_F11:
                DesktopWindow::ToggleFullScreen(window);
                InputFeed::KeyDown(Key::F11);
                break;
            default:
                // Undo must come before the letter range, which contains z. SDL's letter codes are
                // lower-case ASCII, so the cast gives 'a' to 'z' even with Shift. The function
                // keys count on F1 to F12 being consecutive in Key too: F5 is F1 + 4.
                if (event.key.keysym.sym == SDLK_z && (event.key.keysym.mod & KMOD_CTRL))
                    InputFeed::KeyDown(Key::Undo);
                else if (event.key.keysym.sym >= SDLK_a && event.key.keysym.sym <= SDLK_z)
                    InputFeed::KeyDown(Key::Letter, char(event.key.keysym.sym));
                else if (event.key.keysym.sym >= SDLK_F1 && event.key.keysym.sym <= SDLK_F12)
                    InputFeed::KeyDown(Key(int(Key::F1) + int(event.key.keysym.sym - SDLK_F1)));
            }
            break;
        default:
            break;
        }
    }
    return polled;
}

} // namespace engine
