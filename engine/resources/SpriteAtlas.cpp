/*
 * Builds a name-to-sprite map from the pictures that Resources loads for one folder, and shares
 * those sprites with the resource cache instead of copying them.
 */
#include "engine/resources/SpriteAtlas.h"

#include "engine/resources/Resources.h"

#include <filesystem>

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path)
{
    auto sprites = Resources::LoadAllSprites(path);
    if (sprites.empty())
        return nullptr;
    auto atlas = std::make_shared<SpriteAtlas>();
    // "Atlas/Fish" gives the name "Fish".
    atlas->name_ = std::filesystem::path(path).filename().string();
    for (auto& sprite : sprites)
        atlas->sprites_[sprite->name] = sprite;
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const
{
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : it->second;
}

} // namespace engine
