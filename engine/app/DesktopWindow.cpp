/*
 * Opens the desktop window and fits it onto the displays in two passes: Open fits it before its
 * borders are known, and FitFramed repeats the fit once the window manager reports them. Pending
 * carries the first pass's inputs to the second, and Kept holds the last windowed geometry; both
 * are process-wide, so they describe one window at a time. NoteGeometry has to run again after
 * Open, on size and move events, because it both retries the second pass and refreshes what
 * Geometry answers.
 */
#include "engine/app/DesktopWindow.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr int IconPixels = 128;

WindowGeometry& Kept()
{
    static WindowGeometry geometry;
    return geometry;
}

// What the window was opened with, until the window manager's frame is known
// and the framed window has been fitted onto the displays.
struct PendingFit {
    ApplicationOptions options;
    std::vector<DisplayArea> displays;
    WindowGeometry fitted;
};

std::optional<PendingFit>& Pending()
{
    static std::optional<PendingFit> pending;
    return pending;
}

// A failed display count is negative, so the loop is skipped and the list comes back empty.
std::vector<DisplayArea> Displays()
{
    std::vector<DisplayArea> displays;
    int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{};
        // The usable area leaves out taskbars and docks; full bounds are the fallback, and a
        // display that gives neither is skipped.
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

// SDL's desktop full-screen flag contains this bit, so the test covers both full-screen modes.
bool IsFullScreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

// What the window manager has put around the window; nothing when it does not say.
FrameBorders Borders(SDL_Window* window)
{
    FrameBorders frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return {};
    return frame;
}

// Both passes come through here and differ only in `frame`. A first opening ignores any position
// in the options.
WindowGeometry Fit(const ApplicationOptions& options, const std::vector<DisplayArea>& displays, FrameBorders frame)
{
    if (options.windowStart == WindowStart::FirstOpening)
        return WindowPlacement::FirstWindow(options.windowWidth, options.windowHeight, displays, frame);
    WindowGeometry asked{options.windowWidth, options.windowHeight, options.windowPosition};
    return WindowPlacement::FitOnDisplays(asked, displays, frame);
}

bool SamePlace(const std::optional<WindowPosition>& a, const std::optional<WindowPosition>& b)
{
    return a.has_value() == b.has_value() && (!a || (a->x == b->x && a->y == b->y));
}

} // namespace

SDL_Window* DesktopWindow::Open(const ApplicationOptions& options, std::string& error)
{
    const std::vector<DisplayArea> displays = Displays();
    WindowGeometry fitted = Fit(options, displays, {});
    // A new window is placed by its frame's top-left corner.
    int x = fitted.position ? fitted.position->x : int(SDL_WINDOWPOS_CENTERED);
    int y = fitted.position ? fitted.position->y : int(SDL_WINDOWPOS_CENTERED);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), x, y, fitted.width, fitted.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SetIcon(window, options.iconFile);
    // Both are set before NoteGeometry, which may already run the second fit, or return early and
    // leave `fitted` as the answer.
    Kept() = fitted;
    Pending() = PendingFit{options, displays, fitted};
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
    // Runs first, so the size and place read below come after any change it asks for.
    FitFramed(window);
    if (!window || IsFullScreen(window) || (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)))
        return;
    WindowGeometry& kept = Kept();
    SDL_GetWindowSize(window, &kept.width, &kept.height);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    FrameBorders frame = Borders(window);
    // Stored as the frame's corner, the form Open takes: a window at (108, 130) with borders of 8
    // left and 30 above is kept as (100, 100).
    kept.position = WindowPosition{x - frame.left, y - frame.top};
}

WindowGeometry DesktopWindow::Geometry() { return Kept(); }

void DesktopWindow::FitFramed(SDL_Window* window)
{
    std::optional<PendingFit>& pending = Pending();
    if (!window || !pending || IsFullScreen(window))
        return;
    // The window manager frames a window once it is mapped; until then there is nothing to fit.
    FrameBorders frame = Borders(window);
    // Pending stays set here, so the next NoteGeometry tries again.
    if (frame.Width() <= 0 && frame.Height() <= 0)
        return;
    WindowGeometry framed = Fit(pending->options, pending->displays, frame);
    // Compared with the first fit, not the window's present size, so a frame that changes nothing
    // leaves the window alone.
    if (framed.width != pending->fitted.width || framed.height != pending->fitted.height)
        SDL_SetWindowSize(window, framed.width, framed.height);
    // SDL moves a shown window by its own top-left corner, inside the frame.
    if (framed.position && !SamePlace(framed.position, pending->fitted.position))
        SDL_SetWindowPosition(window, framed.position->x + frame.left, framed.position->y + frame.top);
    // The second fit happens once; later moves and resizes stand.
    pending.reset();
}

} // namespace engine
