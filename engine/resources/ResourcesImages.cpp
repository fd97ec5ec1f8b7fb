// Sprites and textures of the built-in resources (the image half of Resources).
#include "engine/resources/Resources.h"

#include "engine/core/StateResets.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::shared_ptr<Sprite>>& SpriteCache()
{
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    static KeptReset reset;
    reset.Keep([] { SpriteCache().clear(); });
    return cache;
}

std::map<std::string, std::shared_ptr<Texture>>& TextureCache()
{
    static std::map<std::string, std::shared_ptr<Texture>> cache;
    static KeptReset reset;
    reset.Keep([] { TextureCache().clear(); });
    return cache;
}

bool IsSvg(const std::string& file) { return fs::path(file).extension() == ".svg"; }

std::shared_ptr<Texture> LoadPicture(const std::string& file, int width, int height)
{
    return IsSvg(file) ? ImageFile::LoadSvg(file, width, height) : ImageFile::Load(file);
}

} // namespace

float Resources::UiScale()
{
    // The smaller ratio lets the whole canvas fit: a 1440 × 2340 screen gives min(2.0, 1.5) = 1.5.
    // The clamp also keeps the scale above zero when the screen reports a zero size.
    float scale = std::min(float(Screen::Width()) / 720.0f, float(Screen::Height()) / 1560.0f);
    return std::clamp(scale, 0.25f, 4.0f);
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path, int width, int height)
{
    // Resolved before the cache lookup because the key depends on whether the file is an SVG. With
    // both formats present, the PNG is taken.
    std::string file = ResolveFile(path, {".png", ".svg"});
    if (file.empty())
        return nullptr;
    bool svg = IsSvg(file);
    // A drawing without a requested size is rasterised at its design size times
    // the UI scale, so it is sharp on any screen and keeps its design size.
    bool atUiScale = svg && width == 0 && height == 0;
    float scale = atUiScale ? UiScale() : 1.0f;
    std::string key = !svg ? path
                      : atUiScale ? path + "@ui" + std::to_string(scale)
                                  : path + "@" + std::to_string(width) + "x" + std::to_string(height);
    auto& cache = SpriteCache();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    std::shared_ptr<Texture> texture;
    float pixelsPerUnit = 1;
    if (atUiScale) {
        ScaledSvg drawn = ImageFile::LoadSvgAtScale(file, scale);
        texture = drawn.texture;
        // Taken from the real texture width rather than from the scale, so rounding to whole
        // pixels is accounted for: a design 100 units wide drawn 150 pixels wide gives 1.5.
        if (texture)
            pixelsPerUnit = float(texture->Width()) / float(drawn.designWidth);
    } else {
        texture = LoadPicture(file, width, height);
    }
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, float(texture->Width()), float(texture->Height())};
    sprite->name = fs::path(file).stem().string();
    sprite->pixelsPerUnit = pixelsPerUnit;
    // Callers asking for the same key share this one sprite object, so a change made to it shows
    // for all of them.
    cache[key] = sprite;
    return sprite;
}

std::shared_ptr<Texture> Resources::LoadTexture(const std::string& path)
{
    auto& cache = TextureCache();
    // The path is enough as a key here, since textures are loaded without a requested size; a hit
    // needs no file lookup.
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    std::string file = ResolveFile(path, {".png", ".jpg", ".svg"});
    if (file.empty())
        return nullptr;
    auto texture = LoadPicture(file, 0, 0);
    if (texture)
        cache[path] = texture;
    return texture;
}

std::vector<std::shared_ptr<Sprite>> Resources::LoadAllSprites(const std::string& path)
{
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::error_code ignored;
    fs::path dir = fs::path(Paths::ResourcesPath()) / path;
    // Stricter than the check in ResolveFile: two dots anywhere in the path, even inside a name,
    // give an empty list.
    if (path.empty() || path.find("..") != std::string::npos || !fs::is_directory(dir, ignored))
        return sprites;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir, ignored)) {
        auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".png" || extension == ".svg"))
            names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified, and unique only drops neighbours, so the sort must come
    // first. Names compare as text, which puts "fish_10" before "fish_2". "fish.png" and
    // "fish.svg" share the stem "fish" and count once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // Going through LoadSprite shares its cache and its choice of PNG over SVG; a picture that
    // fails to load is left out of the list.
    for (const auto& name : names)
        if (auto sprite = LoadSprite(path + "/" + name))
            sprites.push_back(sprite);
    return sprites;
}

void Resources::ClearImageCache()
{
    SpriteCache().clear();
    TextureCache().clear();
}

} // namespace engine
