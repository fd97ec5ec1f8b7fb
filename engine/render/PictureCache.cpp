/*
 * Keeps prepared SDL textures in an ordered map, found by source texture, its version and the
 * shape numbers. Get returns a kept picture or makes one, and every removal except Clear goes
 * through Drop, which keeps bytes_ equal to the sum of the entries. Pictures leave by age in
 * frames, by a dead or long unlisted texture, or by the budget, so a returned pointer should not
 * be held past those calls.
 */
#include "engine/render/PictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

namespace engine {
namespace {

std::size_t HashOf(const std::vector<float>& shape)
{
    std::size_t hash = shape.size();
    for (float value : shape)
        hash = (hash ^ std::hash<float>{}(value)) * 1099511628211ull;
    return hash;
}

} // namespace

SDL_Texture* PictureCache::Get(const std::shared_ptr<Texture>& texture, std::vector<float> shape, int width,
                               int height, const Make& make)
{
    // The hash is taken before the shape is moved, as braces evaluate left to right. A changed
    // version gives a new key, and the old picture ages out.
    Key key{texture.get(), texture ? texture->Version() : 0, HashOf(shape), std::move(shape)};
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
    // lastListed starts at now_, so a new picture gets its full hold.
    entries_.emplace(std::move(key), Entry{texture, !texture, picture, bytes, frame_, now_});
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
    // Above the budget bytes_ is positive, so an entry exists to drop.
    while (bytes_ > BudgetBytes) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        Drop(oldest);
    }
}

void PictureCache::DropOf(const Texture* texture)
{
    for (auto it = entries_.begin(); it != entries_.end();)
        it = std::get<0>(it->first) == texture ? Drop(it) : std::next(it);
}

void PictureCache::Listed(const Texture* texture, double now)
{
    now_ = now;
    // Zeros and an empty shape sort before any real key of this texture, so the walk meets all its
    // versions.
    for (auto it = entries_.lower_bound(Key{texture, 0, 0, {}}); it != entries_.end() && std::get<0>(it->first) == texture; ++it)
        it->second.lastListed = now;
}

std::optional<double> PictureCache::ForgetUnlisted(double now, double hold)
{
    now_ = now;
    std::optional<double> next;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const double due = it->second.lastListed + hold;
        // Plain geometry goes by the frames that draw it (EndFrame).
        if (it->second.plain || it->second.lastListed >= now) {
            ++it;
        } else if (now < due) {
            // The earliest due time wins: of 12 and 15, 12 is returned.
            next = std::min(next.value_or(due), due);
            ++it;
        } else {
            it = Drop(it);
        }
    }
    return next;
}

void PictureCache::Clear()
{
    for (auto& [key, entry] : entries_)
        SDL_DestroyTexture(entry.picture);
    entries_.clear();
    bytes_ = 0;
}

} // namespace engine
