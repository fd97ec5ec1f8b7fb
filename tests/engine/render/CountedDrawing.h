#pragma once
// A texture drawn on demand that counts its drawings, and the colours the
// texture tests expect.
#include "engine/render/Texture.h"
#include "support/RenderTestPixels.h"

#include <SDL.h>

#include <memory>

inline const Rgba kSolidRed{255, 0, 0, 255}, kSolidGreen{0, 255, 0, 255};

// A 6 x 4 texture that draws itself red, counting its drawings.
struct CountedDrawing {
    int drawings = 0;
    std::shared_ptr<engine::Texture> texture = engine::Texture::OnDemand(
        6, 4,
        [this] {
            ++drawings;
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
            return surface;
        },
        "counted");
};
