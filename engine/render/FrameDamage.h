#pragma once
// Where two frames' pictures may differ, from the pieces of their draw lists:
// pieces matched in order by an equal piece draw the same pixels, so only the
// bounds of the unmatched ones, old and new, need drawing again. The damage
// is gathered on a grid of tiles and handed out as a few rectangles in the
// frame's pixels (y down, origin top-left), whole tiles, inside the frame.
#include "engine/render/DrawList.h"

#include <vector>

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

class FrameDamage {
public:
    static constexpr int TileSize = 16;

    // The rectangles of a `width` × `height` frame to redraw when its picture
    // goes from `before` to `after`; empty when nothing changed.
    static std::vector<PixelRect> Between(const std::vector<DrawPiece>& before, const std::vector<DrawPiece>& after,
                                          int width, int height);
    // The pixels of a screen-space rectangle (y up) in a frame `height` tall,
    // grown to whole pixels plus one for filtering at the edges.
    static PixelRect PixelsOf(const RectArea& screen, int height);
};

} // namespace engine
