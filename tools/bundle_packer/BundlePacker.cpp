// Packs asset bundles and their manifest:
//   woodenfish_bundle_packer SOURCE_DIR OUTPUT_DIR [PLATFORM]
// SOURCE_DIR/bundles.json lists the bundles and what each depends on, in the
// manifest's own form ({"bundles": [{"name": "ui", "dependencies": ["common"]}]});
// every file below SOURCE_DIR/<name>/ goes into bundle <name> under its path
// without extension. OUTPUT_DIR receives one file per bundle and the manifest
// bundle named PLATFORM (default "Android"), which is the layout the asset
// loader reads under "AssetBundles/<PLATFORM>/".
#include "engine/resources/AssetBundle.h"
#include "engine/resources/AssetBundleManifest.h"
#include "engine/storage/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Hands back the exit status as well as printing, so main can report and leave in one return
// statement; wrong usage exits with 2 instead.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "woodenfish_bundle_packer: %s\n", message.c_str());
    return 1;
}

// The view borrows the vector's memory without copying, so it is valid only while bytes is alive
// and unchanged. On failure the reason is left in error for the caller to print.
bool Store(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error)
{
    return engine::FileSystem::WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

// The bundles that depend on themselves through others, in listing order.
std::vector<std::string> Cycles(const engine::AssetBundleManifest& manifest)
{
    // Runs a fresh depth-first search from each bundle, asking whether its own name can be reached
    // again. With a -> b -> c -> b, the result holds b and c but not a, which only leads into the
    // cycle.
    std::vector<std::string> cyclic;
    for (const auto& name : manifest.GetAllAssetBundles()) {
        std::vector<std::string> seen;
        // A std::function rather than auto, because the lambda has to call itself by name.
        std::function<bool(const std::string&)> reaches = [&](const std::string& from) {
            for (const auto& next : manifest.GetDirectDependencies(from)) {
                // Tested before the seen list, so a bundle that lists itself directly is caught at
                // the first step.
                if (next == name)
                    return true;
                // Without this the search from a in a -> b -> c -> b would recurse forever, since
                // that cycle never comes back to a.
                if (std::find(seen.begin(), seen.end(), next) != seen.end())
                    continue;
                seen.push_back(next);
                if (reaches(next))
                    return true;
            }
            return false;
        };
        if (reaches(name))
            cyclic.push_back(name);
    }
    return cyclic;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: woodenfish_bundle_packer SOURCE_DIR OUTPUT_DIR [PLATFORM]\n");
        return 2;
    }
    const fs::path sourceDir = argv[1];
    const fs::path outputDir = argv[2];
    const std::string platform = argc == 4 ? argv[3] : "Android";

    std::string error;
    auto listing = engine::FileSystem::ReadAll((sourceDir / "bundles.json").string(), error);
    if (!listing)
        return Fail(error);
    auto manifest = engine::AssetBundleManifest::FromJson(*listing, error);
    if (!manifest)
        return Fail((sourceDir / "bundles.json").string() + ": " + error);
    const auto names = manifest->GetAllAssetBundles();
    for (const auto& name : names) {
        // The name becomes a single file directly under the output folder, so separators and dot
        // names are refused. The platform name is reserved because the manifest bundle, written
        // last, would overwrite a bundle of that name.
        if (name.empty() || name == platform || name.find('/') != std::string::npos || name == "." || name == "..")
            return Fail("the bundle name \"" + name + "\" cannot be a file of " + outputDir.string());
        for (const auto& dependency : manifest->GetDirectDependencies(name))
            if (std::find(names.begin(), names.end(), dependency) == names.end())
                return Fail(name + " depends on " + dependency + ", which is not listed");
    }
    if (auto cyclic = Cycles(*manifest); !cyclic.empty())
        return Fail(cyclic.front() + " depends on itself: bundle dependencies must not form a cycle");
    // The listing has passed its checks by now, so a bad one leaves the output folder untouched.
    // Failures further down can leave some bundles already written.
    if (!engine::FileSystem::CreateDirectories(outputDir.string(), error))
        return Fail(error);

    for (const auto& name : names) {
        const fs::path folder = sourceDir / name;
        std::vector<fs::path> files;
        std::error_code walkError;
        // The error_code forms report a missing or unreadable folder through walkError instead of
        // throwing. An error also ends the loop, so it must be checked afterwards to tell a failed
        // walk from a finished one.
        for (fs::recursive_directory_iterator it(folder, walkError), end; !walkError && it != end; it.increment(walkError))
            if (it->is_regular_file())
                files.push_back(it->path());
        if (walkError)
            return Fail("cannot read " + folder.string() + ": " + walkError.message());
        // Directory iteration order is unspecified; sorting gives the assets the same order on
        // every run.
        std::sort(files.begin(), files.end());
        std::vector<engine::BundleAsset> assets;
        for (const auto& file : files) {
            auto content = engine::FileSystem::ReadAll(file.string(), error);
            if (!content)
                return Fail(error);
            fs::path relative = fs::relative(file, folder);
            engine::BundleAsset asset;
            // For ui/icons/close.png in bundle ui, the name is "icons/close" and the type "png".
            // generic_string keeps forward slashes on every platform.
            asset.name = (relative.parent_path() / relative.stem()).generic_string();
            // Skips the leading dot; a file without an extension gets an empty type.
            asset.type = relative.extension().string().substr(relative.has_extension() ? 1 : 0);
            asset.bytes.assign(content->begin(), content->end());
            assets.push_back(std::move(asset));
        }
        std::vector<std::uint8_t> bytes;
        if (!engine::AssetBundle::Pack(name, assets, bytes, error) || !Store((outputDir / name).string(), bytes, error))
            return Fail(name + ": " + error);
        std::printf("%s: %zu assets, %zu bytes\n", (outputDir / name).c_str(), assets.size(), bytes.size());
    }

    // Reached only after every bundle has been stored, so a failed run does not write a new
    // manifest.
    const std::string text = manifest->ToJson();
    engine::BundleAsset manifestAsset{engine::AssetBundle::ManifestAssetName, "json", {text.begin(), text.end()}};
    std::vector<std::uint8_t> bytes;
    if (!engine::AssetBundle::Pack(platform, {manifestAsset}, bytes, error) || !Store((outputDir / platform).string(), bytes, error))
        return Fail(platform + ": " + error);
    std::printf("%s: manifest of %zu bundles\n", (outputDir / platform).c_str(), names.size());
    return 0;
}
