#pragma once
// Pictures the software renderer prepares once and then copies 1:1: a
// texture stretched to the size it is drawn at, or turned to the angle it is
// drawn at. A copy costs far less than SDL's per-pixel stretch or triangles,
// and gives the same pixels whether it is drawn whole or clipped to a damaged
// rectangle (a clipped stretch samples its source elsewhere). Kept while
// frames use them, within a budget of pixels.
#include "engine/render/Texture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

struct SDL_Texture;

namespace engine {

class PictureCache {
public:
    static constexpr long KeptFrames = 45;
    // Room for a pulsing picture's few sizes beside the rest, or for the
    // prayer screen's glows, strands and rings on their few values.
    static constexpr std::size_t BudgetBytes = 4u << 20;
    using Make = std::function<SDL_Texture*()>;

    PictureCache() = default;
    ~PictureCache() { Clear(); }
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture of `texture` prepared as `shape` says (numbers that fix how
    // it is drawn), `width` × `height` pixels; `make` makes it on first use.
    // nullptr when it cannot be made. Without a texture, `shape` alone is the
    // picture (plain coloured geometry).
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture, std::vector<float> shape, int width, int height,
                     const Make& make);
    // Counts a frame; drops what no frame used for a while, whose texture is
    // gone, and the least recently used beyond the budget.
    void EndFrame();
    void Clear();
    // Drops every picture made of `texture`.
    void DropOf(const Texture* texture);
    // A frame lists `texture` at `now` (the frame clock in seconds).
    void Listed(const Texture* texture, double now);
    // Drops the pictures of textures (not of plain geometry) no frame has listed for `hold` seconds;
    // when the next would go, none when none waits.
    std::optional<double> ForgetUnlisted(double now, double hold);
    std::size_t Size() const { return entries_.size(); }
    std::size_t Bytes() const { return bytes_; }

private:
    // The shape's hash before the shape: keys of long shapes (a ring's
    // geometry) are then told apart without comparing them.
    using Key = std::tuple<const Texture*, std::uint64_t, std::size_t, std::vector<float>>;
    struct Entry {
        std::weak_ptr<Texture> texture;
        bool plain = false;               // of no texture: it never goes with one
        SDL_Texture* picture = nullptr;
        std::size_t bytes = 0;
        long lastUsed = 0;
        double lastListed = 0;
    };
    using Entries = std::map<Key, Entry>;
    Entries::iterator Drop(Entries::iterator entry);

    Entries entries_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
    double now_ = 0;
};

} // namespace engine
