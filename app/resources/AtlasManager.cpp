/*
 * Both lookups share spriteDic, but only LoadSprite fills it, so LoadAssetBundleSprite answers for
 * an atlas only after LoadSprite has asked for it.
 */
#include "app/resources/AtlasManager.h"

#include "engine/core/Log.h"

std::shared_ptr<engine::Sprite> AtlasManager::LoadSprite(const std::string& atlasName, const std::string& imgName)
{
    auto it = spriteDic.find(atlasName);
    if (it == spriteDic.end())
        it = spriteDic.emplace(atlasName, engine::SpriteAtlas::Load("Atlas/" + atlasName)).first;
    return it->second ? it->second->GetSprite(imgName) : nullptr;
}

std::shared_ptr<engine::Sprite> AtlasManager::LoadAssetBundleSprite(const std::string& atlasName,
                                                                    const std::string& spriteName)
{
    auto it = spriteDic.find(atlasName);
    if (it == spriteDic.end()) {
        engine::Log::Error("the atlas is not in an asset bundle " + atlasName);
        return nullptr;
    }
    return it->second ? it->second->GetSprite(spriteName) : nullptr;
}

// Names remembered as missing are forgotten too, so the next LoadSprite tries to load them again.
void AtlasManager::Dispose() { spriteDic.clear(); }
