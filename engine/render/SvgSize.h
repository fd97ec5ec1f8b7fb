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
};

} // namespace engine
