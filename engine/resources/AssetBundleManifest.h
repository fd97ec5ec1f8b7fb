#pragma once
// The list of a build's asset bundles and what each depends on. It travels as
// the JSON asset "AssetBundleManifest" inside the manifest bundle, which is
// named after the platform folder ("AssetBundles/Android/Android").
//   { "bundles": [ { "name": "ui", "dependencies": ["common"] }, ... ] }
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetBundleManifest {
public:
    // Nullptr with the reason in `error` for a text that is not such a list.
    static std::shared_ptr<AssetBundleManifest> FromJson(const std::string& text, std::string& error);
    std::string ToJson() const;

    void Add(const std::string& bundleName, std::vector<std::string> dependencies);

    // Every bundle named, in the order listed.
    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundleName) const;
    // Direct and indirect dependencies, each once, depth first in the listed
    // order; a cycle is cut where it closes.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

private:
    struct Entry {
        std::string name;
        std::vector<std::string> dependencies;
    };
    const Entry* Find(const std::string& bundleName) const;
    std::vector<Entry> entries_;
};

} // namespace engine
