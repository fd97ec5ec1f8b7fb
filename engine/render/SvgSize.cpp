/*
 * Works out an SVG's pixel size from the text of its opening tag alone. Read cuts out the tag,
 * Attribute finds a value in it and Length turns that into pixels, where 0 means "look in the
 * viewBox" and empty means "give up". PixelsAt then scales the size that was read to a requested
 * one.
 */
#include "engine/render/SvgSize.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

constexpr float Dpi = 96.0f;

// The value of `name="..."` (or '...') in the tag; empty when absent.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name)
{
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: "stroke-width" is not "width".
        bool startsName = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t next = at + name.size();
        while (next < tag.size() && std::isspace(static_cast<unsigned char>(tag[next])))
            ++next;
        if (!startsName || next >= tag.size() || tag[next] != '=')
            continue;
        ++next;
        while (next < tag.size() && std::isspace(static_cast<unsigned char>(tag[next])))
            ++next;
        if (next >= tag.size() || (tag[next] != '"' && tag[next] != '\''))
            return std::nullopt;
        // The closing quote must be the kind that opened the value, so the other kind may stand
        // inside it.
        std::size_t close = tag.find(tag[next], next + 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        return tag.substr(next + 1, close - next - 1);
    }
    return std::nullopt;
}

// A length in pixels: 0 when it is missing or a percentage (the viewBox then
// tells), empty in a unit that needs more than the tag (em, ex).
std::optional<float> Length(std::optional<std::string_view> value)
{
    if (!value)
        return 0.0f;
    const std::string text(*value);
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    // Text that does not start with a number, such as "auto", counts as a missing side.
    if (end == text.c_str())
        return 0.0f;
    std::string_view unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())))
        unit.remove_suffix(1);
    if (unit.empty() || unit == "px")
        return number;
    // An inch is 72 points, 6 picas or 25.4 mm, so 36pt gives 36 / 72 * 96 = 48 pixels.
    if (unit == "pt")
        return number / 72.0f * Dpi;
    if (unit == "pc")
        return number / 6.0f * Dpi;
    if (unit == "mm")
        return number / 25.4f * Dpi;
    if (unit == "cm")
        return number / 2.54f * Dpi;
    if (unit == "in")
        return number * Dpi;
    if (unit == "%")
        return 0.0f;
    return std::nullopt;
}

} // namespace

std::optional<SvgSize> SvgSize::Read(std::string_view text)
{
    const std::size_t start = text.find("<svg");
    const std::size_t end = start == std::string_view::npos ? start : text.find('>', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view tag = text.substr(start, end - start);
    const std::optional<float> width = Length(Attribute(tag, "width"));
    const std::optional<float> height = Length(Attribute(tag, "height"));
    // An unknown unit ends the reading even when there is a viewBox; only a side of 0 or less is
    // filled from it.
    if (!width || !height)
        return std::nullopt;
    SvgSize size{*width, *height};
    if (size.width <= 0 || size.height <= 0) {
        float box[4] = {0, 0, 0, 0};
        const auto viewBox = Attribute(tag, "viewBox");
        const std::string boxText(viewBox.value_or(""));
        // Skipped separators are not counted, so 4 means all four numbers were read: "0 0 200 100"
        // and "0,0,200,100" both give 200 by 100.
        if (std::sscanf(boxText.c_str(), "%f%*[%%, \t]%f%*[%%, \t]%f%*[%%, \t]%f", &box[0], &box[1], &box[2], &box[3]) != 4)
            return std::nullopt;
        // Each side is filled on its own: width 50 with a viewBox of 200 by 100 gives 50 by 100,
        // not 50 by 25.
        if (size.width <= 0)
            size.width = box[2];
        if (size.height <= 0)
            size.height = box[3];
    }
    if (size.width <= 0 || size.height <= 0)
        return std::nullopt;
    return size;
}

// Needs both sides above zero, as Read ensures, because it divides by them. A 200 by 100 drawing
// asked for at 300 by 300 takes the smaller of 1.5 and 3 and becomes 300 by 150; at 0 by 50 it
// becomes 100 by 50.
SvgSize::Pixels SvgSize::PixelsAt(int requestedWidth, int requestedHeight) const
{
    float scale = 1.0f;
    if (requestedWidth > 0 && requestedHeight > 0)
        scale = std::min(float(requestedWidth) / width, float(requestedHeight) / height);
    else if (requestedWidth > 0)
        scale = float(requestedWidth) / width;
    else if (requestedHeight > 0)
        scale = float(requestedHeight) / height;
    // Rounding up keeps a partly covered last pixel: 10.2 by 5 at its own size gives 11 by 5.
    return {int(std::ceil(width * scale)), int(std::ceil(height * scale))};
}

} // namespace engine
