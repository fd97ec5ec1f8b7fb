/*
 * Maps each drawing mode to a word and back, and spots CPU rasterisers in a renderer string; the
 * spelling lives in NameOf alone, since the lookup by name compares against it.
 */
#include "engine/render/WindowDrawing.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

std::optional<WindowDrawing> WindowDrawingNamed(std::string_view name)
{
    // A new mode must join this list too, or its word would not be found.
    for (WindowDrawing drawing : {WindowDrawing::Auto, WindowDrawing::Gpu, WindowDrawing::Software})
        if (NameOf(drawing) == name)
            return drawing;
    return std::nullopt;
}

std::string_view NameOf(WindowDrawing drawing)
{
    switch (drawing) {
    case WindowDrawing::Gpu: return "gpu";
    case WindowDrawing::Software: return "software";
    case WindowDrawing::Auto: break;
    }
    return "auto";
}

bool IsSoftwareRasteriser(std::string_view glRenderer)
{
    std::string lower(glRenderer);
    // The lambda takes an unsigned char because tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    constexpr std::array<std::string_view, 4> rasterisers{"llvmpipe", "softpipe", "swrast", "lavapipe"};
    return std::any_of(rasterisers.begin(), rasterisers.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

} // namespace engine
