#pragma once
// Pixels in memory (an SDL surface, RGBA32) and the sprites cut from them. The
// renderer uploads a texture to the GPU lazily and keeps the upload until the
// pixels change, so headless runs without a renderer still know every size.
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class Texture {
public:
    // Takes ownership of the surface; converts it to RGBA32 when needed.
    explicit Texture(SDL_Surface* surface, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // A new texture holding the pixels of `x, y, width, height` (from the
    // top-left) copied as they are, alpha included.
    std::shared_ptr<Texture> CopyRegion(int x, int y, int width, int height, std::string name = {}) const;

    int Width() const;
    int Height() const;
    const std::string& Name() const { return name_; }
    SDL_Surface* Surface() const { return surface_; }
    // One pixel as colour channels in 0..1; row 0 is the top row. Outside: transparent black.
    Color GetPixel(int x, int row) const;
    // Writes one pixel (channels 0..1); outside the texture nothing happens.
    void SetPixel(int x, int row, Color color);
    // Every pixel one colour.
    void Fill(Color color);
    // Bumped whenever the pixels change, so uploads can be refreshed.
    std::uint64_t Version() const { return version_; }
    void MarkChanged() { ++version_; }

private:
    SDL_Surface* surface_ = nullptr;
    std::string name_;
    std::uint64_t version_ = 1;
};

// A rectangle of a texture, in texture pixels with the origin at the top-left.
// A drawing rasterised for a larger or smaller screen keeps its design size:
// Size() is in UI units, rect in pixels.
struct Sprite {
    std::shared_ptr<Texture> texture;
    RectArea rect;
    std::string name;
    float pixelsPerUnit = 1;
    Vector2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

} // namespace engine
