#pragma once
// The window's size and place, kept in the key-value store between runs so the
// app opens as the user left it. A kept place that no display shows any more
// (a monitor unplugged, a smaller desktop) is given up for a centred window,
// and a size larger than the display shrinks to fit it.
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
    static WindowGeometry FitOnDisplays(WindowGeometry geometry, const std::vector<DisplayArea>& displays);
};

} // namespace engine
