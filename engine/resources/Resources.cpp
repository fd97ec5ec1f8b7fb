/*
 * Finds JSON files under the resources root, parses them and shares the results by resource path.
 * LoadTemplate and LoadData take the same course: cache, file lookup, parse, store. Instantiate
 * hands a parsed template to TemplateBuilder, which makes new scene objects from it each time. The
 * cache is one static object used without a lock, so calls must not overlap across threads.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StateResets.h"
#include "engine/platform/Paths.h"
#include "engine/resources/TemplateBuilder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Cache {
    std::map<std::string, std::shared_ptr<const Template>> templates;
    std::map<std::string, std::shared_ptr<const nlohmann::ordered_json>> data;
};

Cache& TheCache()
{
    static Cache cache;
    static KeptReset reset;
    // Goes through ClearCache rather than clearing the two maps, so the sprite and texture caches
    // are emptied as well.
    reset.Keep([] { Resources::ClearCache(); });
    return cache;
}

// Resource paths are relative and never climb out of the resources root.
bool IsSafeResourcePath(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return false;
    // Compares whole path parts: "a/../b" is refused, while "a..b/c" passes.
    for (const auto& part : fs::path(path))
        if (part == "..")
            return false;
    return true;
}

} // namespace

std::string Resources::ResolveFile(const std::string& path, const std::vector<std::string>& extensions)
{
    if (!IsSafeResourcePath(path))
        return {};
    fs::path base = fs::path(Paths::ResourcesPath()) / path;
    std::error_code ignored;
    for (const auto& extension : extensions) {
        fs::path candidate = base;
        // Appends to the name instead of replacing an extension, so "fish.v2" becomes
        // "fish.v2.png". The first extension in the list that exists wins.
        candidate += extension;
        if (fs::is_regular_file(candidate, ignored))
            return candidate.string();
    }
    return {};
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path)
{
    auto& templates = TheCache().templates;
    if (auto it = templates.find(path); it != templates.end())
        return it->second;
    std::string file = ResolveFile(path, {".json"});
    if (file.empty())
        return nullptr;
    auto loaded = std::make_shared<Template>();
    loaded->path = file;
    std::string error;
    // A failed parse is logged but not cached, so the next call reads the file again.
    if (!TemplateBuilder::ParseFile(file, loaded->root, error)) {
        Log::Error(error);
        return nullptr;
    }
    templates[path] = loaded;
    return loaded;
}

SceneObject* Resources::Instantiate(const Template& source, SceneObject* parent)
{
    std::string error;
    SceneObject* copy = TemplateBuilder::Build(source.root, source.path, parent, error);
    if (!copy) {
        Log::Error(error);
        return nullptr;
    }
    // Runs after Build has returned, so after-build steps still see the plain name.
    copy->SetName(copy->Name() + "(Clone)");
    return copy;
}

std::shared_ptr<const nlohmann::ordered_json> Resources::LoadData(const std::string& path)
{
    auto& data = TheCache().data;
    if (auto it = data.find(path); it != data.end())
        return it->second;
    std::string file = ResolveFile(path, {".json"});
    if (file.empty())
        return nullptr;
    auto loaded = std::make_shared<nlohmann::ordered_json>();
    std::string error;
    if (!TemplateBuilder::ParseFile(file, *loaded, error)) {
        Log::Error(error);
        return nullptr;
    }
    data[path] = loaded;
    return loaded;
}

void Resources::ClearCache()
{
    // Callers that still hold a shared pointer keep their old object; later loads make new ones.
    TheCache().templates.clear();
    TheCache().data.clear();
    ClearImageCache();
}

} // namespace engine
