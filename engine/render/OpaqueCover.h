#pragma once
// What lies under an opaque picture need not be drawn: the pixels a draw
// command surely paints over whole (an upright quad of one fully opaque
// colour, plain or where its picture has no transparent pixel, within its
// clip), so a redraw can start at the last command that covers its area.
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"

#include <vector>

struct SDL_Surface;

namespace engine {

// Parts of a picture without a transparent pixel, in its uv space (0..1, y down).
using OpaqueParts = std::vector<RectArea>;

// True when `command` surely paints every pixel of `area` (the frame's
// pixels, y down, in a frame `frameHeight` tall) over whole; `opaque` are
// the opaque parts of its texture (unused for a plain colour).
bool CoversWhole(const DrawCommand& command, int frameHeight, const OpaqueParts& opaque, const PixelRect& area);

// The bands of whole opaque rows of a picture, a texel in from each edge
// (where a smooth stretch would blend in their neighbours).
OpaqueParts OpaquePartsOf(SDL_Surface* pixels);

} // namespace engine
