#pragma once
// Built-in resources under the resources root, addressed by a path without
// extension ("Panel/TipPanel", "Atlas/Fish/fish_1"). Templates are JSON trees of
// scene objects (see TemplateBuilder); data assets are JSON; sprites are PNG or
// SVG; an atlas is a folder of sprites. A missing resource answers empty and the
// caller logs.
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class SceneObject;

// A parsed template, shared by every copy made of it.
struct Template {
    std::string path;
    nlohmann::ordered_json root;
};

class Resources {
public:
    static std::shared_ptr<const Template> LoadTemplate(const std::string& path);
    // A new copy of the template named name + "(Clone)", as a root of the scene
    // (or as the last child of `parent`); nullptr when the template is malformed.
    static SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);

    static std::shared_ptr<const nlohmann::ordered_json> LoadData(const std::string& path);
    // `size`: for SVG, the pixel size to rasterise at (0: the drawing's own size
    // in UI units, rasterised at the screen's UI scale).
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path, int width = 0, int height = 0);
    // Pixels per UI unit of the design canvas (720 × 1560) on this screen: the
    // smaller of the width and height ratios, as the canvases fit it.
    static float UiScale();
    static std::shared_ptr<Texture> LoadTexture(const std::string& path);
    // A sound by path without extension ("Audio/muyu_wood"); the same clip object
    // while anyone still holds it. nullptr when there is none.
    static std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path);
    // Every sprite of the folder `path`, by file name order.
    static std::vector<std::shared_ptr<Sprite>> LoadAllSprites(const std::string& path);
    // The file behind a resource path, with its extension; empty when missing.
    static std::string ResolveFile(const std::string& path, const std::vector<std::string>& extensions);

    // Forgets every cached resource (tests).
    static void ClearCache();

private:
    static void ClearImageCache();
};

} // namespace engine
