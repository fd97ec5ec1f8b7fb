#include "engine/render/PictureCache.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SDL_Texture* PictureCache::Get(const std::shared_ptr<Texture>& texture, std::vector<float> shape, int width,
                               int height, const Make& make)
{
    Key key{texture.get(), texture ? texture->Version() : 0, std::move(shape)};
    auto found = entries_.find(key);
    // The address may belong to a new texture once the old one died.
    if (found != entries_.end() && texture && found->second.texture.lock() != texture) {
        Drop(found);
        found = entries_.end();
    }
    if (found != entries_.end()) {
        found->second.lastUsed = frame_;
        return found->second.picture;
    }
    SDL_Texture* picture = make();
    if (!picture)
        return nullptr;
    std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    entries_.emplace(std::move(key), Entry{texture, !texture, picture, bytes, frame_});
    bytes_ += bytes;
    return picture;
}

PictureCache::Entries::iterator PictureCache::Drop(Entries::iterator entry)
{
    SDL_DestroyTexture(entry->second.picture);
    bytes_ -= entry->second.bytes;
    return entries_.erase(entry);
}

void PictureCache::EndFrame()
{
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();)
        it = frame_ - it->second.lastUsed > KeptFrames || (!it->second.plain && it->second.texture.expired()) ? Drop(it) : std::next(it);
    while (bytes_ > BudgetBytes) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        Drop(oldest);
    }
}

void PictureCache::Clear()
{
    for (auto& [key, entry] : entries_)
        SDL_DestroyTexture(entry.picture);
    entries_.clear();
    bytes_ = 0;
}

} // namespace engine
