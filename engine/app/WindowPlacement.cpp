/*
 * Stores a window's size and place between runs and fits a geometry to the displays at hand. Load
 * checks only the size, so its position may lie on a display that is gone; FitOnDisplays deals
 * with that, and FirstWindow works one out from the design size without the store. Width and
 * height leave out the frame, which is added wherever room is measured.
 */
#include "engine/app/WindowPlacement.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* WidthKey = "window.width";
constexpr const char* HeightKey = "window.height";
constexpr const char* XKey = "window.x";
constexpr const char* YKey = "window.y";

// Tested in 64 bits, before Load narrows the sides to int.
bool Usable(std::int64_t side) { return side >= WindowPlacement::MinSide && side <= WindowPlacement::MaxSide; }

// How many points of the framed window a display shows, as the smaller of the two overlaps.
int Overlap(const WindowGeometry& window, FrameBorders frame, const DisplayArea& display)
{
    // The caller must have checked that there is a position.
    const WindowPosition& at = *window.position;
    // On a display from 0 to 1920, a frameless window at 1800 and 800 wide overlaps by 1920 - 1800
    // = 120. Apart, the result is negative.
    int across = std::min(at.x + window.width + frame.Width(), display.x + display.width) - std::max(at.x, display.x);
    int down = std::min(at.y + window.height + frame.Height(), display.y + display.height) - std::max(at.y, display.y);
    return std::min(across, down);
}

} // namespace

std::optional<WindowGeometry> WindowPlacement::Load()
{
    std::int64_t width = KeyValueStore::GetInt(WidthKey, 0);
    std::int64_t height = KeyValueStore::GetInt(HeightKey, 0);
    if (!Usable(width) || !Usable(height))
        return std::nullopt;
    WindowGeometry geometry{int(width), int(height), std::nullopt};
    // One coordinate alone is ignored, and the size is still used.
    if (KeyValueStore::HasKey(XKey) && KeyValueStore::HasKey(YKey))
        geometry.position = WindowPosition{int(KeyValueStore::GetInt(XKey)), int(KeyValueStore::GetInt(YKey))};
    return geometry;
}

bool WindowPlacement::Save(const WindowGeometry& geometry)
{
    bool saved = KeyValueStore::SetInt(WidthKey, geometry.width) && KeyValueStore::SetInt(HeightKey, geometry.height);
    if (geometry.position)
        return saved && KeyValueStore::SetInt(XKey, geometry.position->x) && KeyValueStore::SetInt(YKey, geometry.position->y);
    // Without this, Load would pair the new size with an older position.
    KeyValueStore::DeleteKey(XKey);
    KeyValueStore::DeleteKey(YKey);
    return saved;
}

WindowGeometry WindowPlacement::FitOnDisplays(WindowGeometry geometry, const std::vector<DisplayArea>& displays,
                                              FrameBorders frame)
{
    if (displays.empty())
        return geometry;
    const DisplayArea* home = &displays.front();
    if (geometry.position) {
        // The first display in the list that shows enough both across and down wins, not the one
        // that shows most.
        auto shows = std::find_if(displays.begin(), displays.end(),
                                  [&](const DisplayArea& display) { return Overlap(geometry, frame, display) >= MinSide; });
        if (shows == displays.end())
            geometry.position.reset();
        else
            home = &*shows;
    }
    // MinSide wins over the display: on a very small one the window may be larger than the room.
    geometry.width = std::min(geometry.width, std::max(home->width - frame.Width(), MinSide));
    geometry.height = std::min(geometry.height, std::max(home->height - frame.Height(), MinSide));
    // The clamp's bounds are in order, because a display showing MinSide of the window is at least
    // that large itself.
    if (geometry.position) {
        // Shrinking may have left it hanging over the edge less; keep its top-left on the display.
        geometry.position->x = std::clamp(geometry.position->x, home->x, home->x + home->width - MinSide);
        geometry.position->y = std::clamp(geometry.position->y, home->y, home->y + home->height - MinSide);
    }
    return geometry;
}

WindowGeometry WindowPlacement::FirstWindow(int designWidth, int designHeight, const std::vector<DisplayArea>& displays,
                                            FrameBorders frame)
{
    WindowGeometry geometry{designWidth, designHeight, std::nullopt};
    if (displays.empty() || designWidth <= 0 || designHeight <= 0)
        return geometry;
    const DisplayArea& home = displays.front();
    // A design of 1080 by 1920 on a frameless 1920 by 1080 display gives min(1.78, 0.5625), so 607
    // by 1080 before the MinSide floor.
    double room = std::min(double(home.width - frame.Width()) / designWidth, double(home.height - frame.Height()) / designHeight);
    // At most 1, so a small design is not enlarged; at least 0, for a frame larger than the
    // display.
    double scale = std::clamp(room, 0.0, 1.0);
    geometry.width = std::max(MinSide, int(designWidth * scale));
    geometry.height = std::max(MinSide, int(designHeight * scale));
    geometry.position = WindowPosition{home.x + (home.width - geometry.width - frame.Width()) / 2,
                                       home.y + (home.height - geometry.height - frame.Height()) / 2};
    return geometry;
}

} // namespace engine
