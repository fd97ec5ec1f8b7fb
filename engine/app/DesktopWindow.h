#pragma once
// The desktop window itself: opened with its title and icon at the size and
// place asked for (fitted onto the displays there are), drawn at the display's
// own resolution on high-DPI screens, toggled to full screen and back. The
// size and place it had last outside full screen are what a caller keeps.
#include "engine/app/WindowPlacement.h"

#include <string>

struct SDL_Window;

namespace engine {

struct ApplicationOptions;

class DesktopWindow {
public:
    // Null with a message when SDL cannot open it. Video must be initialised.
    static SDL_Window* Open(const ApplicationOptions& options, std::string& error);
    // Full screen on the window's display, or back to the window it was.
    static void ToggleFullScreen(SDL_Window* window);
    // After a size or move event: remembers the windowed size and place.
    static void NoteGeometry(SDL_Window* window);
    // The size and place the window had last outside full screen.
    static WindowGeometry Geometry();

private:
    // Once the window manager's frame is known: the window shrunk or moved
    // so that it fits the displays with its frame.
    static void FitFramed(SDL_Window* window);
};

} // namespace engine
