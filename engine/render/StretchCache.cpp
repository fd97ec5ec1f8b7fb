/*
 * Stretches a part of a texture once per size and hands the same SDL texture back on later calls.
 * Get finds it by texture address, version, source part and size, and stamps it with the current
 * frame. EndFrame moves that frame on, which is what lets unused pictures age.
 */
#include "engine/render/StretchCache.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

SDL_Texture* StretchCache::Get(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture, int sourceX,
                               int sourceY, int sourceWidth, int sourceHeight, int width, int height)
{
    Key key{texture.get(), texture->Version(), sourceX, sourceY, sourceWidth, sourceHeight, width, height};
    auto found = entries_.find(key);
    // A later texture can reuse a freed one's address, so the weak pointer has to confirm the
    // entry is this texture's.
    if (found != entries_.end() && found->second.texture.lock() == texture) {
        found->second.lastUsed = frame_;
        return found->second.stretched;
    }
    if (found != entries_.end()) {
        SDL_DestroyTexture(found->second.stretched);
        entries_.erase(found);
    }
    SDL_Surface* source = texture->Surface();
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect from{sourceX, sourceY, sourceWidth, sourceHeight};
    SDL_Texture* result = nullptr;
    if (stretched && SDL_SoftStretchLinear(source, &from, stretched, nullptr) == 0) {
        result = SDL_CreateTextureFromSurface(renderer, stretched);
        if (result)
            SDL_SetTextureBlendMode(result, SDL_BLENDMODE_BLEND);
    }
    if (!result)
        Log::Error("Cannot stretch texture " + texture->Name() + ": " + SDL_GetError());
    SDL_FreeSurface(stretched);
    if (result)
        entries_[key] = Entry{texture, result, frame_};
    return result;
}

void StretchCache::EndFrame()
{
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A picture last used at frame 10 stays through frame 310 and goes at 311.
        if (frame_ - it->second.lastUsed > KeptFrames || it->second.texture.expired()) {
            SDL_DestroyTexture(it->second.stretched);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// SDL destroys a renderer's textures with it, so this has to run while the renderer still exists.
void StretchCache::Clear()
{
    for (auto& [key, entry] : entries_)
        SDL_DestroyTexture(entry.stretched);
    entries_.clear();
}

} // namespace engine
