#pragma once
// The size an SVG drawing declares, read from its <svg> tag without drawing
// it: width and height in pixels at 96 per inch (px, pt, pc, mm, cm, in or a
// bare number), a side that has none taken from the viewBox, as the rasteriser
// sizes it. Empty when the tag does not tell (no tag, a side in em, ex or %
// without a viewBox, nothing at all).
#include <optional>
#include <string_view>

namespace engine {

struct SvgSize {
    float width = 0;
    float height = 0;

    static std::optional<SvgSize> Read(std::string_view text);

    // The pixel size the rasteriser gives the drawing asked for at width x
    // height (0,0: its own size; one side 0: it follows the aspect; both:
    // fitted inside), with the rasteriser's own float arithmetic.
    struct Pixels {
        int width = 0, height = 0;
    };
    Pixels PixelsAt(int requestedWidth, int requestedHeight) const;
};

} // namespace engine
