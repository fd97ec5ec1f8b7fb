#pragma once
// Sprites by atlas name ("Fish", "Pray", "Main") and sprite name. Each atlas is
// loaded from the built-in resources ("Atlas/<name>") on first use of its name
// and kept; a name whose atlas is missing is remembered as missing.
#include "app/core/Singleton.h"
#include "engine/render/Texture.h"
#include "engine/resources/SpriteAtlas.h"

#include <map>
#include <memory>
#include <string>

class AtlasManager : public Singleton<AtlasManager> {
    friend class Singleton<AtlasManager>;
    AtlasManager() = default;

public:
    // The sprite `imgName` of atlas `atlasName`, or nullptr.
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& atlasName, const std::string& imgName);
    // The same lookup for atlases that come in asset bundles. No bundle is named
    // for atlases yet, so only atlases already loaded answer.
    std::shared_ptr<engine::Sprite> LoadAssetBundleSprite(const std::string& atlasName, const std::string& spriteName);
    void Dispose() override;

private:
    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> spriteDic;
};
