#pragma once
// A set of sprites found by name: the built-in resources keep an atlas as the
// folder "Atlas/<name>/" of pictures, each sprite named after its file.
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class SpriteAtlas {
public:
    // Every sprite of the resource folder `path`; nullptr when there is no such
    // folder or it holds no pictures.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& path);

    const std::string& Name() const { return name_; }
    // nullptr when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
    int SpriteCount() const { return int(sprites_.size()); }

private:
    std::string name_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

} // namespace engine
