#include "engine/render/OpaqueCover.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Upright(const std::vector<DrawVertex>& v)
{
    return (v[0].position.x == v[1].position.x && v[1].position.y == v[2].position.y &&
            v[2].position.x == v[3].position.x && v[3].position.y == v[0].position.y) ||
           (v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
            v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x);
}

// Where [from, to) of the picture's axis lands on a screen axis on which the
// quad runs from `low` (picture coordinate `atLow`) to `high` (`atHigh`).
void Place(float from, float to, float low, float high, float atLow, float atHigh, float& placedLow, float& placedHigh)
{
    float span = atHigh - atLow;
    float a = low + (from - atLow) / span * (high - low), b = low + (to - atLow) / span * (high - low);
    placedLow = std::max(low, std::min(a, b));
    placedHigh = std::min(high, std::max(a, b));
}

// The whole pixels surely inside [low, high): rounded inwards, and within a
// copy whose origin is truncated and whose size is the whole part of its span.
void Inside(float low, float high, float quadLow, float quadHigh, int& from, int& to)
{
    from = std::max(int(std::ceil(low)), int(quadLow));
    to = std::min(int(std::floor(high)), int(quadLow) + int(quadHigh - quadLow));
}

} // namespace

bool CoversWhole(const DrawCommand& command, int frameHeight, const OpaqueParts& opaque, const PixelRect& area)
{
    const std::vector<DrawVertex>& v = command.vertices;
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    if (v.size() != 4 || command.indices.size() != 6 ||
        !std::equal(command.indices.begin(), command.indices.end(), quad) || !Upright(v))
        return false;
    for (const DrawVertex& vertex : v)
        if (vertex.color.a < 1.0f)
            return false;
    const float height = float(frameHeight);
    if (command.clip) {
        const RectArea& c = *command.clip;
        int cx0 = int(std::lround(c.xMin)), cx1 = int(std::lround(c.XMax()));
        int cy0 = int(std::lround(height - c.YMax())), cy1 = int(std::lround(height - c.yMin));
        if (area.x < cx0 || area.y < cy0 || area.x + area.width > cx1 || area.y + area.height > cy1)
            return false;
    }
    // The quad's edges in the frame's pixels (y down), and the picture's coordinates there.
    const DrawVertex *left = &v[0], *right = &v[0], *top = &v[0], *bottom = &v[0];
    for (const DrawVertex& vertex : v) {
        if (vertex.position.x < left->position.x) left = &vertex;
        if (vertex.position.x > right->position.x) right = &vertex;
        if (vertex.position.y > top->position.y) top = &vertex;
        if (vertex.position.y < bottom->position.y) bottom = &vertex;
    }
    const float x0 = left->position.x, x1 = right->position.x;
    const float y0 = height - top->position.y, y1 = height - bottom->position.y;
    static const OpaqueParts whole{{0, 0, 1, 1}};
    for (const RectArea& part : command.texture ? opaque : whole) {
        float px0 = x0, px1 = x1, py0 = y0, py1 = y1;
        if (command.texture) {
            if (left->uv.x == right->uv.x || top->uv.y == bottom->uv.y)
                return false;
            Place(part.xMin, part.XMax(), x0, x1, left->uv.x, right->uv.x, px0, px1);
            Place(part.yMin, part.YMax(), y0, y1, top->uv.y, bottom->uv.y, py0, py1);
        }
        int ax0, ax1, ay0, ay1;
        Inside(px0, px1, x0, x1, ax0, ax1);
        Inside(py0, py1, y0, y1, ay0, ay1);
        if (area.x >= ax0 && area.y >= ay0 && area.x + area.width <= ax1 && area.y + area.height <= ay1)
            return true;
    }
    return false;
}

OpaqueParts OpaquePartsOf(SDL_Surface* pixels)
{
    if (!pixels || !pixels->format || pixels->w < 3 || pixels->h < 3)
        return {};
    const int w = pixels->w, h = pixels->h;
    const Uint32 alpha = pixels->format->Amask;
    if (alpha == 0)
        return {{0, 0, 1, 1}};
    if (pixels->format->BytesPerPixel != 4 || (SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) != 0))
        return {};
    auto at = [&](int x, int y) {
        return (reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch)[x] &
                alpha) == alpha;
    };
    OpaqueParts parts;
    // Bands of rows opaque from column `left` to before `right`, a texel in
    // from a transparent neighbour (a smooth stretch blends it in); the
    // picture's own edges need no margin, nothing is sampled past them.
    auto addBands = [&](int left, int right) {
        const int x0 = left ? left + 1 : 0, x1 = right < w ? right - 1 : w;
        int rows = 0;
        for (int y = 0; y < h;) {
            auto rowOpaque = [&](int row) {
                for (int x = left; x < right; ++x)
                    if (!at(x, row))
                        return false;
                return true;
            };
            if (!rowOpaque(y)) {
                ++y;
                continue;
            }
            int end = y;
            while (end < h && rowOpaque(end))
                ++end;
            const int y0 = y ? y + 1 : 0, y1 = end < h ? end - 1 : h;
            if (y1 > y0 && x1 > x0)
                parts.push_back({float(x0) / float(w), float(y0) / float(h), float(x1 - x0) / float(w),
                                 float(y1 - y0) / float(h)});
            rows += end - y;
            y = end;
        }
        return rows;
    };
    // The whole width first; then without an edge column a drawing covers only partly.
    if (addBands(0, w) * 10 < h * 9 && addBands(0, w - 1) * 10 < h * 9 && addBands(1, w) * 10 < h * 9)
        addBands(1, w - 1);
    if (SDL_MUSTLOCK(pixels))
        SDL_UnlockSurface(pixels);
    return parts;
}

} // namespace engine
