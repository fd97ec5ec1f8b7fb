#pragma once
// Reading single pixels of a texture in tests: (x, row) with row 0 at the top.
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <ostream>

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool Near(const Rgba& o, int tolerance = 2) const
    {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance &&
               std::abs(a - o.a) <= tolerance;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
    return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

inline Rgba PixelAt(const engine::Texture& texture, int x, int row)
{
    const SDL_Surface* s = texture.Surface();
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + row * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};   // RGBA32 is byte order R, G, B, A
}

// Pixels that differ between two pictures of one size, and where the first
// one (its column and row) is; every pixel counts when the sizes differ.
struct PixelDifference {
    int count = 0;
    int x = -1, row = -1;
};
inline PixelDifference DifferingPixels(const engine::Texture& a, const engine::Texture& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return {std::max(a.Width() * a.Height(), b.Width() * b.Height()), 0, 0};
    PixelDifference difference;
    for (int row = 0; row < a.Height(); ++row)
        for (int x = 0; x < a.Width(); ++x) {
            Rgba p = PixelAt(a, x, row), q = PixelAt(b, x, row);
            if (p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a)
                continue;
            if (difference.count++ == 0)
                difference.x = x, difference.row = row;
        }
    return difference;
}

inline bool SamePixels(const engine::Texture& a, const engine::Texture& b) { return DifferingPixels(a, b).count == 0; }

inline void FillTexture(engine::Texture& texture, Rgba c)
{
    SDL_Surface* s = texture.Surface();
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)));
}
