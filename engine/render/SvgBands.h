#pragma once
// A large drawing rasterised in horizontal bands at once, each on a thread of
// its own: every band is the same drawing with its <svg> tag looking at one
// strip of it (its viewBox moved down, its height that of the strip), and
// the strips are stitched into one picture. The rasteriser's cost grows with
// the pixels it fills, so a full-screen backdrop is drawn in about a quarter
// of the time, with the pixels of a whole rasterisation.
#include <string>

struct SDL_Surface;

namespace engine {

class SvgBands {
public:
    // Pictures of fewer pixels are drawn whole: a thread costs more than it saves.
    static constexpr long SmallestBandedPixels = 256 * 256;
    static constexpr int MostBands = 4;
    static constexpr int LeastBandRows = 64;

    using Rasterise = SDL_Surface* (*)(const std::string& text, int width, int height);

    // The drawing at `width` × `height` as `rasterise` sizes it, in bands
    // where it is large and its tag can be rewritten (no preserveAspectRatio);
    // else `rasterise` of the whole. nullptr with SDL's error set.
    static SDL_Surface* Draw(const std::string& text, int width, int height, Rasterise rasterise);
};

} // namespace engine
