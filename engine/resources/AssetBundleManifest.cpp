/*
 * Keeps an ordered list of bundles with their direct dependencies, reads and writes it as JSON,
 * and works out the full set a bundle needs. Parsing adds entries one by one and gives up at the
 * first malformed one, so callers never get a partial list. The dependency queries search the list
 * linearly by name.
 */
#include "engine/resources/AssetBundleManifest.h"

#include "engine/json/JsonNesting.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

namespace engine {

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(const std::string& text, std::string& error)
{
    auto json = JsonNesting::Parse<nlohmann::json>(text);
    // The checks run left to right, so "bundles" is looked up only once the root is known to be an
    // object.
    if (json.is_discarded() || !json.is_object() || !json.contains("bundles") || !json["bundles"].is_array()) {
        error = "the manifest is not a bundle list";
        return nullptr;
    }
    auto manifest = std::make_shared<AssetBundleManifest>();
    for (const auto& item : json["bundles"]) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
            error = "a manifest entry has no name";
            return nullptr;
        }
        std::vector<std::string> dependencies;
        // An entry without "dependencies" is accepted and has none; one that is present must be an
        // array of strings.
        if (auto found = item.find("dependencies"); found != item.end()) {
            if (!found->is_array()) {
                error = "the dependencies of " + item["name"].get<std::string>() + " are not a list";
                return nullptr;
            }
            for (const auto& dependency : *found) {
                if (!dependency.is_string()) {
                    error = "a dependency of " + item["name"].get<std::string>() + " is not a name";
                    return nullptr;
                }
                dependencies.push_back(dependency.get<std::string>());
            }
        }
        manifest->Add(item["name"].get<std::string>(), std::move(dependencies));
    }
    return manifest;
}

std::string AssetBundleManifest::ToJson() const
{
    nlohmann::ordered_json bundles = nlohmann::ordered_json::array();
    // Each inner pair of a string and a value becomes a member, so every entry is written as an
    // object. The ordered type keeps "name" ahead of "dependencies".
    for (const auto& entry : entries_)
        bundles.push_back({{"name", entry.name}, {"dependencies", entry.dependencies}});
    return nlohmann::ordered_json{{"bundles", bundles}}.dump(2);
}

void AssetBundleManifest::Add(const std::string& bundleName, std::vector<std::string> dependencies)
{
    // A name already listed keeps its place and gets the new dependencies, so names stay unique.
    for (auto& entry : entries_)
        if (entry.name == bundleName) {
            entry.dependencies = std::move(dependencies);
            return;
        }
    entries_.push_back({bundleName, std::move(dependencies)});
}

const AssetBundleManifest::Entry* AssetBundleManifest::Find(const std::string& bundleName) const
{
    for (const auto& entry : entries_)
        if (entry.name == bundleName)
            return &entry;
    return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const
{
    std::vector<std::string> names;
    for (const auto& entry : entries_)
        names.push_back(entry.name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundleName) const
{
    const Entry* entry = Find(bundleName);
    // An unknown bundle gives the same empty list as one without dependencies.
    return entry ? entry->dependencies : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const
{
    std::vector<std::string> all;
    std::vector<std::string> path{bundleName};
    std::function<void(const std::string&)> walk = [&](const std::string& name) {
        for (const auto& dependency : GetDirectDependencies(name)) {
            // If ui needs common and fonts, and common needs fonts, the walk gives common, fonts
            // and skips the second fonts.
            bool seen = std::find(all.begin(), all.end(), dependency) != all.end();
            // The starting bundle is on the path but not in `all`, so this test is what keeps it
            // out: with ui needing common and common needing ui, the result for ui is just common.
            bool onPath = std::find(path.begin(), path.end(), dependency) != path.end();
            if (seen || onPath)
                continue;
            // The name is recorded before the walk goes deeper, so a cycle further down finds it
            // already seen and the recursion ends.
            all.push_back(dependency);
            path.push_back(dependency);
            walk(dependency);
            path.pop_back();
        }
    };
    walk(bundleName);
    return all;
}

} // namespace engine
