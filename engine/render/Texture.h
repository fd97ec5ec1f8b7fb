#pragma once
// Pixels in memory (an SDL surface, RGBA32) and the sprites cut from them. The
// renderer uploads a texture to the GPU lazily and keeps the upload until the
// pixels change, so headless runs without a renderer still know every size.
// A texture made on demand knows its size first and draws its pixels when
// they are first asked for; once uploaded it may let them go, to draw them
// again if asked once more.
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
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
    // Pixels that `draw` makes (a new surface, or nullptr with SDL's error
    // set) when first needed; until then the texture is width x height. It may
    // run on a worker thread (DrawAhead), so it touches nothing shared.
    using PixelSource = std::function<SDL_Surface*()>;
    static std::shared_ptr<Texture> OnDemand(int width, int height, PixelSource draw, std::string name = {});
    // A new texture holding the pixels of `x, y, width, height` (from the
    // top-left) copied as they are, alpha included.
    std::shared_ptr<Texture> CopyRegion(int x, int y, int width, int height, std::string name = {}) const;
    // The same region copied when its pixels are first needed and let go after
    // an upload (a view of a picture kept elsewhere); transparent when the
    // source is gone. Never drawn ahead: it reads the source on the main thread.
    static std::shared_ptr<Texture> RegionOnDemand(std::weak_ptr<const Texture> source, int x, int y, int width,
                                                   int height, std::string name = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    // The pixels, drawn first for a texture made on demand; nullptr when there are none.
    SDL_Surface* Surface() const;
    // Starts drawing the pixels of a texture made on demand on a worker thread,
    // for a picture about to be shown; Surface() then waits for them.
    void DrawAhead();
    // Frees the pixels of a texture made on demand that nobody changed: they can
    // be drawn again. Others keep theirs.
    void ReleaseRemakeablePixels();
    bool HasPixelsInMemory() const { return surface_ != nullptr; }
    // One pixel as colour channels in 0..1; row 0 is the top row. Outside: transparent black.
    Color GetPixel(int x, int row) const;
    // Writes one pixel (channels 0..1); outside the texture nothing happens.
    void SetPixel(int x, int row, Color color);
    // Every pixel one colour.
    void Fill(Color color);
    // A row of the pixels as bytes R, G, B, A (row 0 the top), for code that
    // changes many pixels at once, which then calls MarkChanged(); nullptr
    // outside the texture or without pixels.
    std::uint8_t* Row(int row);
    const std::uint8_t* Row(int row) const;
    // Bumped whenever the pixels change, so uploads can be refreshed.
    std::uint64_t Version() const { return version_; }
    // After a change the pixels are the texture's own: they are never let go.
    void MarkChanged();

private:
    mutable SDL_Surface* surface_ = nullptr;
    mutable PixelSource draw_;
    struct Drawn {
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    struct Ahead; // the worker drawing the pixels, while it runs
    mutable std::unique_ptr<Ahead> ahead_;
    static Drawn Draw(const PixelSource& draw);
    static int RunAhead(void* ahead);
    void TakeDrawn(Drawn drawn) const;
    mutable int width_ = 0, height_ = 0;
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
