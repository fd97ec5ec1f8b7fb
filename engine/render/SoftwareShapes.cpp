// Plain coloured geometry of many triangles on the software renderer: SDL
// fills each triangle pixel by pixel, so a ring of a few hundred of them is
// dear to draw again in every damaged rectangle. It is drawn once, unblended,
// into a transparent picture at its place within a whole pixel, and that
// picture is copied (blended) while the geometry stays the same.
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr long LargestShapePixels = 512 * 512;   // bigger shapes are drawn as triangles

} // namespace

void Renderer::DrawShape(const DrawCommand& command, const PixelRect* only)
{
    float x0 = vertices_[0].position.x, x1 = x0, y0 = vertices_[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : vertices_) {
        x0 = std::fmin(x0, v.position.x), x1 = std::fmax(x1, v.position.x);
        y0 = std::fmin(y0, v.position.y), y1 = std::fmax(y1, v.position.y);
    }
    int x = int(std::floor(x0)), y = int(std::floor(y0));
    int width = int(std::ceil(x1)) - x + 1, height = int(std::ceil(y1)) - y + 1;
    if (long(width) * height > LargestShapePixels) {
        DrawGeometry(nullptr, command.indices);
        return;
    }
    if (only) {
        SDL_Rect reach{x, y, width, height}, within{only->x, only->y, only->width, only->height};
        if (!SDL_HasIntersection(&reach, &within))
            return;
    }
    // The geometry where it lies within its whole pixel: the picture's key.
    std::vector<float> shape;
    shape.reserve(vertices_.size() * 6 + command.indices.size() + 2);
    for (SDL_Vertex& v : vertices_) {
        v.position.x -= float(x);
        v.position.y -= float(y);
        shape.insert(shape.end(), {v.position.x, v.position.y, float(v.color.r), float(v.color.g), float(v.color.b),
                                   float(v.color.a)});
    }
    for (int index : command.indices)
        shape.push_back(float(index));
    shape.insert(shape.end(), {float(width), float(height)});
    SDL_Texture* picture = pictures_.Get(nullptr, std::move(shape), width, height, [&]() -> SDL_Texture* {
        SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        if (!made || SDL_SetRenderTarget(renderer_, made) != 0) {
            Log::Error(std::string("Cannot draw a shape into a picture: ") + SDL_GetError());
            if (made)
                SDL_DestroyTexture(made);
            return nullptr;
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // The colours as they are, alpha included; blending happens when the picture is copied.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        if (SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), command.indices.data(),
                               int(command.indices.size())) != 0)
            Log::Error(std::string("Cannot draw geometry: ") + SDL_GetError());
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer_, previous);
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        return made;
    });
    if (picture) {
        SDL_Rect to{x, y, width, height};
        if (SDL_RenderCopy(renderer_, picture, nullptr, &to) != 0)
            Log::Error(std::string("Cannot copy a picture: ") + SDL_GetError());
    }
    ++stats_.commands;
    stats_.triangles += int(command.indices.size() / 3);
}

} // namespace engine
