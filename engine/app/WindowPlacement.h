#pragma once
// The window's size and place, kept in the key-value store between runs so the
// app opens as the user left it. A kept place that no display shows any more
// (a monitor unplugged, a smaller desktop) is given up for a centred window,
// and a size larger than the display shrinks to fit it. The place is the top-
// left corner of the window's frame (the window manager's title bar and
// borders), as a window is placed when it opens, so a window opens where it
// was left and does not creep by the frame's height at every start.
#include <optional>
#include <vector>

namespace engine {

struct WindowPosition {
    int x = 0;   // left edge, desktop coordinates
    int y = 0;   // top edge, desktop coordinates
};

struct WindowGeometry {
    int width = 405;                          // points
    int height = 877;                         // points
    std::optional<WindowPosition> position;   // none: centred
};

struct DisplayArea {
    int x = 0, y = 0;            // top-left, desktop coordinates
    int width = 0, height = 0;   // points
};

// What the window manager adds around the window, in points.
struct FrameBorders {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return left + right; }
    int Height() const { return top + bottom; }
};

// How the window's first size is chosen.
enum class WindowStart {
    AsAsked,        // a size (and place) given or kept: fitted onto the displays
    FirstOpening,   // the design's size, made to fit the display's usable area
};

class WindowPlacement {
public:
    static constexpr int MinSide = 64;     // smallest width or height worth keeping
    static constexpr int MaxSide = 8192;   // largest

    // What the store keeps; none when nothing usable is kept.
    static std::optional<WindowGeometry> Load();
    // True when it was committed.
    static bool Save(const WindowGeometry& geometry);
    // The geometry shrunk to its display, and centred when no display shows
    // enough of it (at least MinSide × MinSide points). No displays: as it is.
    // Sizes are the window's own, without the frame; the frame counts in the fit.
    static WindowGeometry FitOnDisplays(WindowGeometry geometry, const std::vector<DisplayArea>& displays,
                                        FrameBorders frame = {});
    // The first window: the design's size, or smaller with the same aspect
    // when the first display's usable area cannot hold it and its frame;
    // centred there. No displays: the design's size, centred.
    static WindowGeometry FirstWindow(int designWidth, int designHeight, const std::vector<DisplayArea>& displays,
                                      FrameBorders frame = {});
};

} // namespace engine
