/*
 * Splits the rows of an SVG picture among a few strips and joins the results into one surface.
 * Draw settles the final pixel size, writes a root tag for each strip, starts the workers, draws
 * the first strip itself, then waits for the rest and has Stitch copy their rows. If a strip or
 * the stitching fails, the whole is rasterised on the calling thread. `rasterise` must bear being
 * called from several threads at once.
 */
#include "engine/render/SvgBands.h"

#include "engine/render/SvgSize.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <regex>
#include <vector>

namespace engine {
namespace {

struct RootTag {
    std::size_t start = 0, end = 0;   // "<svg" .. the '>' after it
    std::string attributes;           // without width, height and viewBox
    float viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
};

// The root tag, when it can be rewritten for a strip.
std::optional<RootTag> ReadRootTag(const std::string& text, const SvgSize& size)
{
    static const std::regex open("<svg[\\s>]");
    std::smatch found;
    if (!std::regex_search(text, found, open))
        return std::nullopt;
    RootTag tag;
    tag.start = std::size_t(found.position(0));
    tag.end = text.find('>', tag.start);
    if (tag.end == std::string::npos)
        return std::nullopt;
    // Skipping just the four characters of `<svg` keeps the space before the first attribute. The
    // patterns below need one before each name, so that `stroke-width` is not taken for `width`.
    std::string attributes = text.substr(tag.start + 4, tag.end - tag.start - 4);
    if (attributes.find("preserveAspectRatio") != std::string::npos || (!attributes.empty() && attributes.back() == '/'))
        return std::nullopt;
    // Without a viewBox one user unit is one pixel of the declared size, counted from 0,0.
    tag.viewWidth = size.width, tag.viewHeight = size.height;
    static const std::regex viewBox("\\sviewBox\\s*=\\s*[\"']\\s*([-+.eE0-9]+)[\\s,]+([-+.eE0-9]+)[\\s,]+([-+.eE0-9]+)[\\s,]+([-+.eE0-9]+)\\s*[\"']");
    std::smatch box;
    if (std::regex_search(attributes, box, viewBox)) {
        tag.viewX = std::stof(box[1]), tag.viewY = std::stof(box[2]);
        tag.viewWidth = std::stof(box[3]), tag.viewHeight = std::stof(box[4]);
    }
    if (tag.viewWidth <= 0 || tag.viewHeight <= 0)
        return std::nullopt;
    // Each strip writes its own three; an attribute given twice would make the tag malformed XML.
    static const std::regex sized("\\s(width|height|viewBox)\\s*=\\s*(\"[^\"]*\"|'[^']*')");
    tag.attributes = std::regex_replace(attributes, sized, "");
    return tag;
}

// One strip's work and its result. `thread` stays null for the strip the caller draws and where no
// thread could be started.
struct Band {
    std::string text;
    int rows = 0;
    SvgBands::Rasterise rasterise = nullptr;
    SDL_Surface* drawn = nullptr;
    SDL_Thread* thread = nullptr;
};

// Width 0 leaves the width to follow from the rows: a strip declared 800 × 150 and asked for at
// 300 rows comes out 1600 wide.
int DrawBand(void* data)
{
    auto* band = static_cast<Band*>(data);
    band->drawn = band->rasterise(band->text, 0, band->rows);
    return 0;
}

// The pixels of the bands, one under the other, `width` × `height`.
SDL_Surface* Stitch(const std::vector<Band>& bands, int width, int height)
{
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!whole)
        return nullptr;
    int row = 0;
    for (const Band& band : bands) {
        SDL_Surface* part = band.drawn;
        // A larger part is accepted and its surplus ignored; a smaller one would make the copy
        // read past its pixels.
        if (part->format->format != SDL_PIXELFORMAT_RGBA32 || part->w < width || part->h < band.rows) {
            SDL_FreeSurface(whole);
            SDL_SetError("a band was drawn at another size or format");
            return nullptr;
        }
        for (int y = 0; y < band.rows && row < height; ++y, ++row)
            std::memcpy(static_cast<Uint8*>(whole->pixels) + row * whole->pitch,
                        static_cast<const Uint8*>(part->pixels) + y * part->pitch, std::size_t(width) * 4);
    }
    return whole;
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

} // namespace

SDL_Surface* SvgBands::Draw(const std::string& text, int width, int height, Rasterise rasterise)
{
    const std::optional<SvgSize> size = SvgSize::Read(text);
    if (!size || size->width <= 0 || size->height <= 0)
        return rasterise(text, width, height);
    const SvgSize::Pixels pixels = size->PixelsAt(width, height);
    // 150 rows give 2 bands, 100 rows give 1, which is drawn whole below.
    const int count = std::min(MostBands, pixels.height / LeastBandRows);
    std::optional<RootTag> tag;
    if (long(pixels.width) * pixels.height < SmallestBandedPixels || count < 2 || !(tag = ReadRootTag(text, *size)))
        return rasterise(text, width, height);

    // The rasteriser's own scale: the drawing fitted inside the size asked for.
    float scale = 1.0f;
    if (width > 0 && height > 0)
        scale = std::min(float(width) / size->width, float(height) / size->height);
    else if (width > 0)
        scale = float(width) / size->width;
    else if (height > 0)
        scale = float(height) / size->height;
    // Rounded up so the bands cover every row; the last takes what is left: 257 rows in 4 bands
    // are 65, 65, 65 and 62.
    const int perBand = (pixels.height + count - 1) / count;
    // viewBox units per output pixel. A viewBox 300 high on a drawing 600 high at scale 2 gives
    // 0.25, so a band starting at row 300 looks 75 units further down.
    const double unitsPerPixel = double(tag->viewHeight) / double(size->height) / double(scale);
    // Sized once and never grown: the workers hold pointers to its elements.
    std::vector<Band> bands(static_cast<std::size_t>(count));
    for (int k = 0, first = 0; k < count; ++k, first += perBand) {
        Band& band = bands[std::size_t(k)];
        band.rows = std::min(perBand, pixels.height - first);
        const double stripHeight = double(band.rows) / double(scale);   // in the drawing's pixels
        band.text = text.substr(0, tag->start) + "<svg width=\"" + Number(size->width) + "\" height=\"" +
                    Number(stripHeight) + "\" viewBox=\"" + Number(tag->viewX) + " " +
                    Number(tag->viewY + first * unitsPerPixel) + " " + Number(tag->viewWidth) + " " +
                    Number(band.rows * unitsPerPixel) + "\"" + tag->attributes + text.substr(tag->end);
        band.rasterise = rasterise;
    }
    for (std::size_t k = 1; k < bands.size(); ++k)
        bands[k].thread = SDL_CreateThread(&DrawBand, "svg-band", &bands[k]);
    DrawBand(&bands[0]);
    bool drawn = bands[0].drawn != nullptr;
    // Every worker is waited for, even after a failure, since it writes into `bands`. A strip
    // without a thread is drawn here instead.
    for (std::size_t k = 1; k < bands.size(); ++k) {
        if (bands[k].thread)
            SDL_WaitThread(bands[k].thread, nullptr);
        else
            DrawBand(&bands[k]);
        drawn = drawn && bands[k].drawn;
    }
    SDL_Surface* whole = drawn ? Stitch(bands, pixels.width, pixels.height) : nullptr;
    for (Band& band : bands)
        SDL_FreeSurface(band.drawn);
    // SDL keeps its error per thread, so a worker's is not visible here; this call fails, if it
    // does, on the caller's thread.
    return whole ? whole : rasterise(text, width, height);
}

} // namespace engine
