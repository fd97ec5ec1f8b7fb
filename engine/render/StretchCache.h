#pragma once
// Pictures stretched once to the size they are drawn at, for SDL's software
// renderer: an upright copy then blits 1:1, which costs less than stretching
// every frame and gives the same pixels whether it is drawn whole or clipped
// to a damaged rectangle (a clipped stretch samples the source elsewhere).
#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class StretchCache {
public:
    StretchCache() = default;
    ~StretchCache() { Clear(); }
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // The part `sourceX, sourceY, sourceWidth, sourceHeight` of the texture
    // stretched to `width` × `height`, made on first use; nullptr when it
    // cannot be made.
    SDL_Texture* Get(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, int width, int height);
    // Counts a frame; drops what no frame used for a while, or whose texture is gone.
    void EndFrame();
    void Clear();
    std::size_t Size() const { return entries_.size(); }

private:
    using Key = std::tuple<const Texture*, std::uint64_t, int, int, int, int, int, int>;
    struct Entry {
        std::weak_ptr<Texture> texture;
        SDL_Texture* stretched = nullptr;
        long lastUsed = 0;
    };
    static constexpr long KeptFrames = 300;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
};

} // namespace engine
