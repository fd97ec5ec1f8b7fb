/*
 * Creates the SDL window and keeps one process-wide record of its windowed size and place. Open
 * fits the geometry asked for onto the displays, creates the window and fills the record, which
 * NoteGeometry then brings up to date from what SDL reports. The record stands still while the
 * window is full screen, minimised or maximised, so Geometry answers the last ordinary size and
 * place.
 */
#include "engine/app/DesktopWindow.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

#include <SDL.h>

#include <filesystem>

namespace engine {
namespace {

constexpr int IconPixels = 128;

WindowGeometry& Kept()
{
    static WindowGeometry geometry;
    return geometry;
}

std::vector<DisplayArea> Displays()
{
    std::vector<DisplayArea> displays;
    int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{};
        // The usable area leaves out system bars; the full bounds stand in when SDL cannot give
        // it, and a display that answers neither is left out.
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 || SDL_GetDisplayBounds(i, &bounds) == 0)
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return displays;
}

void SetIcon(SDL_Window* window, const std::string& file)
{
    if (file.empty())
        return;
    bool svg = std::filesystem::path(file).extension() == ".svg";
    auto picture = svg ? ImageFile::LoadSvg(file, IconPixels, IconPixels) : ImageFile::Load(file);
    if (picture && picture->Surface())
        SDL_SetWindowIcon(window, picture->Surface()); // SDL keeps its own copy
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test covers
// both modes.
bool IsFullScreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

} // namespace

SDL_Window* DesktopWindow::Open(const ApplicationOptions& options, std::string& error)
{
    WindowGeometry asked{options.windowWidth, options.windowHeight, options.windowPosition};
    WindowGeometry fitted = WindowPlacement::FitOnDisplays(asked, Displays());
    int x = fitted.position ? fitted.position->x : int(SDL_WINDOWPOS_CENTERED);
    int y = fitted.position ? fitted.position->y : int(SDL_WINDOWPOS_CENTERED);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), x, y, fitted.width, fitted.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SetIcon(window, options.iconFile);
    // Stored before NoteGeometry, which returns early for a window that comes up maximised or
    // minimised and would leave the record at its defaults.
    Kept() = fitted;
    NoteGeometry(window);
    return window;
}

void DesktopWindow::ToggleFullScreen(SDL_Window* window)
{
    Uint32 mode = IsFullScreen(window) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, mode) != 0)
        Log::Warning(std::string("cannot switch full screen: ") + SDL_GetError());
}

void DesktopWindow::NoteGeometry(SDL_Window* window)
{
    if (!window || IsFullScreen(window) || (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)))
        return;
    WindowGeometry& kept = Kept();
    SDL_GetWindowSize(window, &kept.width, &kept.height);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    kept.position = WindowPosition{x, y};
}

WindowGeometry DesktopWindow::Geometry() { return Kept(); }

} // namespace engine
