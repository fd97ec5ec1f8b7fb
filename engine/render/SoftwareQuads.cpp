// The software renderer's quads: upright one-colour quads are copied as
// rectangles (stretched once when drawn at another size), other one-colour
// quads are turned once into a picture copied at whole pixels; the rest goes
// through SDL's triangles, all in the list's order.
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

constexpr int LargestTurnedPixels = 512 * 512;   // bigger pictures are drawn as triangles
// A turned picture off whole pixels of at least this many pixels is kept
// (a strand of smoke that only leans); smaller ones off whole pixels (a
// rising, fading "+1") would make one every frame: they go through SDL's triangles.
constexpr long SmallestKeptTurnedPixels = 128 * 128;
// A tinted copy of at least this many pixels is copied from a picture tinted
// once: SDL's per-pixel colour and alpha modulation is its slowest copy.
// Smaller ones (particles, whose colours change every frame) are tinted as copied.
constexpr long SmallestTintedPixels = 128 * 128;

bool White(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

bool SameColor(SDL_Color x, SDL_Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

bool Reaches(int x, int y, int width, int height, const PixelRect* only)
{
    if (!only)
        return true;
    SDL_Rect reach{x - 1, y - 1, width + 2, height + 2};
    SDL_Rect within{only->x, only->y, only->width, only->height};
    return SDL_HasIntersection(&reach, &within);
}

void CopyTinted(SDL_Renderer* renderer, SDL_Texture* picture, const SDL_Rect& source, const SDL_FRect& to,
                SDL_Color color)
{
    SDL_SetTextureColorMod(picture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(picture, color.a);
    if (SDL_RenderCopyF(renderer, picture, &source, &to) != 0)
        Log::Error(std::string("Cannot copy a picture: ") + SDL_GetError());
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
}

// The picture `source` of `pixels` stretched to width × height, smoothly.
SDL_Texture* StretchPixels(SDL_Renderer* renderer, SDL_Surface* pixels, const SDL_Rect& source, int width, int height)
{
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* made = nullptr;
    if (pixels && stretched && SDL_SoftStretchLinear(pixels, &source, stretched, nullptr) == 0)
        made = SDL_CreateTextureFromSurface(renderer, stretched);
    SDL_FreeSurface(stretched);
    return made;
}

// The same from an uploaded texture: copied, unblended, onto a target of the
// new size, with the same linear sampling.
SDL_Texture* StretchUpload(SDL_Renderer* renderer, SDL_Texture* upload, const SDL_Rect& source, int width, int height)
{
    SDL_Texture* made =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!made)
        return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureBlendMode(upload, &blend);
    SDL_GetTextureScaleMode(upload, &scale);
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(upload, SDL_ScaleModeLinear);
    bool copied = SDL_SetRenderTarget(renderer, made) == 0 && SDL_RenderCopy(renderer, upload, &source, nullptr) == 0;
    SDL_SetTextureBlendMode(upload, blend);
    SDL_SetTextureScaleMode(upload, scale);
    SDL_SetRenderTarget(renderer, previous);
    if (!copied) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    return made;
}

} // namespace

// A one-colour quad of DrawList::AddQuad's pattern, (a, b, c) (a, c, d).
struct Renderer::Quad {
    const SDL_Vertex* corners[4] = {};
    SDL_Color color{};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;   // bounds in SDL's pixels
};

bool Renderer::FindQuad(const int* t, Quad& quad) const
{
    if (t[0] != t[3] || t[2] != t[4])
        return false;
    int indices[4] = {t[0], t[1], t[2], t[5]};
    int count = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        if (indices[i] < 0 || indices[i] >= count)
            return false;
        quad.corners[i] = &vertices_[indices[i]];
    }
    quad.color = quad.corners[0]->color;
    quad.x0 = quad.x1 = quad.corners[0]->position.x;
    quad.y0 = quad.y1 = quad.corners[0]->position.y;
    for (const SDL_Vertex* v : quad.corners) {
        if (!SameColor(v->color, quad.color))
            return false;
        quad.x0 = std::fmin(quad.x0, v->position.x), quad.x1 = std::fmax(quad.x1, v->position.x);
        quad.y0 = std::fmin(quad.y0, v->position.y), quad.y1 = std::fmax(quad.y1, v->position.y);
    }
    return quad.x1 > quad.x0 && quad.y1 > quad.y0;
}

void Renderer::DrawSoftwareCommand(const DrawCommand& command, SDL_Texture* gpu, const PixelRect* only)
{
    const std::vector<int> split = SoftwareIndices(command.indices);
    pending_.clear();
    const std::vector<int>& indices = command.indices;
    for (std::size_t i = 0; i + 3 <= indices.size();) {
        Quad quad;
        if (i + 6 <= indices.size() && FindQuad(&indices[i], quad)) {
            DrawGeometry(gpu, pending_);
            pending_.clear();
            if (!DrawUpright(command.texture, gpu, quad, only))
                DrawTurned(command.texture, gpu, quad, only);
            i += 6;
        } else {
            pending_.insert(pending_.end(), split.begin() + long(i), split.begin() + long(i) + 3);
            i += 3;
        }
    }
    DrawGeometry(gpu, pending_);
}

bool Renderer::DrawUpright(const std::shared_ptr<Texture>& texture, SDL_Texture* gpu, const Quad& quad,
                           const PixelRect* only)
{
    const SDL_Vertex &a = *quad.corners[0], &b = *quad.corners[1], &c = *quad.corners[2], &d = *quad.corners[3];
    bool upright = (a.position.x == b.position.x && b.position.y == c.position.y && c.position.x == d.position.x &&
                    d.position.y == a.position.y) ||
                   (a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
                    d.position.x == a.position.x);
    if (!upright)
        return false;
    float u0 = std::fmin(a.tex_coord.x, c.tex_coord.x), u1 = std::fmax(a.tex_coord.x, c.tex_coord.x);
    float v0 = std::fmin(a.tex_coord.y, c.tex_coord.y), v1 = std::fmax(a.tex_coord.y, c.tex_coord.y);
    if (u1 <= u0 || v1 <= v0)
        return false;
    // The picture must run the way the screen does: its top-left texel at the top-left corner.
    for (const SDL_Vertex* v : quad.corners)
        if ((v->position.x == quad.x0) != (v->tex_coord.x == u0) || (v->position.y == quad.y0) != (v->tex_coord.y == v0))
            return false;
    float w = float(texture->Width()), h = float(texture->Height());
    int sx = int(std::lround(u0 * w)), sy = int(std::lround(v0 * h));
    SDL_Rect source{sx, sy, int(std::lround(u1 * w)) - sx, int(std::lround(v1 * h)) - sy};
    // Whole pixels, as SDL's software copy takes them.
    int width = int(quad.x1 - quad.x0), height = int(quad.y1 - quad.y0);
    if (source.w <= 0 || source.h <= 0)
        return false;
    if (width <= 0 || height <= 0 || !Reaches(int(quad.x0), int(quad.y0), width, height, only))
        return true;
    // A picture made for its size but laid out a fraction of a pixel off it
    // is copied as it is: resampling would only blur it.
    if (std::abs(width - source.w) <= 1 && std::abs(height - source.h) <= 1)
        width = source.w, height = source.h;
    SDL_Texture* picture = gpu;
    std::vector<float> shape;   // none: the upload itself
    if (width != source.w || height != source.h) {
        shape = {float(source.x), float(source.y), float(source.w), float(source.h), float(width), float(height)};
        picture = pictures_.Get(texture, shape, width, height, [&]() -> SDL_Texture* {
            // A drawing whose pixels were let go after its upload is stretched
            // from the upload, so it is not rasterised again.
            SDL_Texture* made = texture->HasPixelsInMemory() || !gpu
                                    ? StretchPixels(renderer_, texture->Surface(), source, width, height)
                                    : StretchUpload(renderer_, gpu, source, width, height);
            if (made)
                SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
            else
                Log::Error("Cannot stretch texture " + texture->Name() + ": " + SDL_GetError());
            return made;
        });
        source = {0, 0, width, height};
    }
    if (picture)
        CopyPicture(texture, picture, shape, source, {quad.x0, quad.y0, float(width), float(height)}, quad.color);
    ++stats_.commands;
    stats_.triangles += 2;
    return true;
}

// A turned quad is drawn once, white, on a transparent picture whose origin
// is the whole pixel at its top-left, and keeps that picture while it only
// moves by whole pixels (text) or, when large, while it stays where it is (a
// slowly leaning strand of smoke, on a few angles).
void Renderer::DrawTurned(const std::shared_ptr<Texture>& texture, SDL_Texture* gpu, const Quad& quad,
                          const PixelRect* only)
{
    int x = int(std::floor(quad.x0)), y = int(std::floor(quad.y0));
    int width = int(std::ceil(quad.x1)) - x + 1, height = int(std::ceil(quad.y1)) - y + 1;
    SDL_FPoint placed = quad.corners[0]->position;
    bool onWholePixels = placed.x == std::floor(placed.x) && placed.y == std::floor(placed.y);
    bool kept = onWholePixels || long(width) * height >= SmallestKeptTurnedPixels;
    if (!kept || long(width) * height > LargestTurnedPixels) {
        int whole[6] = {0, 1, 2, 0, 2, 3};
        SDL_Vertex corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = *quad.corners[i];
        if (SDL_RenderGeometry(renderer_, gpu, corners, 4, whole, 6) != 0)
            Log::Error(std::string("Cannot draw geometry: ") + SDL_GetError());
    } else if (Reaches(x, y, width, height, only)) {
        SDL_Vertex local[4];
        std::vector<float> shape;
        shape.reserve(18);
        for (int i = 0; i < 4; ++i) {
            local[i] = *quad.corners[i];
            local[i].position.x -= float(x);
            local[i].position.y -= float(y);
            local[i].color = {255, 255, 255, 255};
            shape.insert(shape.end(), {local[i].position.x, local[i].position.y, local[i].tex_coord.x,
                                       local[i].tex_coord.y});
        }
        shape.insert(shape.end(), {float(width), float(height)});
        SDL_Texture* picture = pictures_.Get(texture, shape, width, height, [&]() -> SDL_Texture* {
            SDL_Texture* made =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
            SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
            if (!made || SDL_SetRenderTarget(renderer_, made) != 0) {
                Log::Error("Cannot turn texture " + texture->Name() + ": " + SDL_GetError());
                if (made)
                    SDL_DestroyTexture(made);
                return nullptr;
            }
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            // The texels as they are, alpha included; blending happens when the picture is copied.
            SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_NONE);
            int whole[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer_, gpu, local, 4, whole, 6);
            SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(renderer_, previous);
            SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
            return made;
        });
        if (picture)
            CopyPicture(texture, picture, shape, {0, 0, width, height},
                        {float(x), float(y), float(width), float(height)}, quad.color);
    }
    ++stats_.commands;
    stats_.triangles += 2;
}

void Renderer::CopyPicture(const std::shared_ptr<Texture>& texture, SDL_Texture* picture,
                           const std::vector<float>& made, const SDL_Rect& source, const SDL_FRect& to, SDL_Color color)
{
    if (!White(color) && long(source.w) * source.h >= SmallestTintedPixels) {
        // The base picture's own key, then the tint.
        std::vector<float> shape = made;
        shape.insert(shape.end(), {-1, float(source.x), float(source.y), float(source.w), float(source.h),
                                   float(color.r), float(color.g), float(color.b), float(color.a)});
        SDL_Texture* tinted = pictures_.Get(texture, std::move(shape), source.w, source.h, [&]() -> SDL_Texture* {
            SDL_Texture* made =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, source.w, source.h);
            SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
            if (!made || SDL_SetRenderTarget(renderer_, made) != 0) {
                if (made)
                    SDL_DestroyTexture(made);
                return nullptr;
            }
            // Colour and alpha multiplied in once, unblended; blending happens when it is copied.
            SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
            SDL_GetTextureBlendMode(picture, &blend);
            SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
            CopyTinted(renderer_, picture, source, {0, 0, float(source.w), float(source.h)}, color);
            SDL_SetTextureBlendMode(picture, blend);
            SDL_SetRenderTarget(renderer_, previous);
            SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
            return made;
        });
        if (tinted) {
            SDL_Rect whole{0, 0, source.w, source.h};
            if (SDL_RenderCopyF(renderer_, tinted, &whole, &to) != 0)
                Log::Error(std::string("Cannot copy a picture: ") + SDL_GetError());
            return;
        }
    }
    CopyTinted(renderer_, picture, source, to, color);
}

// SDL's software renderer copies an upright one-colour quad as an exact
// rectangle blit, but only when its two triangles share the top-left to
// bottom-right diagonal; its triangle path samples textures up to a texel off
// (and is much slower). Quads split along the other diagonal are re-split.
const std::vector<int>& Renderer::SoftwareIndices(const std::vector<int>& indices)
{
    indices_ = indices;
    int count = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i + 6 <= indices_.size(); i += 6) {
        int* t = &indices_[i];
        // The pattern of DrawList::AddQuad: (a, b, c) (a, c, d).
        if (t[0] != t[3] || t[2] != t[4])
            continue;
        int a = t[0], b = t[1], c = t[2], d = t[5];
        if (a < 0 || b < 0 || c < 0 || d < 0 || a >= count || b >= count || c >= count || d >= count)
            continue;
        const SDL_FPoint &pa = vertices_[a].position, &pb = vertices_[b].position, &pc = vertices_[c].position,
                         &pd = vertices_[d].position;
        bool upright = (pa.x == pb.x && pb.y == pc.y && pc.x == pd.x && pd.y == pa.y) ||
                       (pa.y == pb.y && pb.x == pc.x && pc.y == pd.y && pd.x == pa.x);
        if (!upright || (pc.x - pa.x) * (pc.y - pa.y) >= 0)
            continue;
        int resplit[6] = {b, c, d, b, d, a};
        std::copy(resplit, resplit + 6, t);
    }
    return indices_;
}

} // namespace engine
