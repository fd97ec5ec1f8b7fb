#include "app/startup/DataLayout.h"

#include <BuildInfo.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The source tree's assets go with the installation data the build assembled
// (generated tables beside links to assets/install); any other folder carries
// its own complete install/.
DataLayout FromAssets(const std::string& assets)
{
    std::error_code ignored;
    if (fs::equivalent(assets, WOODENFISH_ASSET_DIR, ignored) && fs::is_directory(WOODENFISH_INSTALL_DATA_DIR, ignored))
        return {assets, WOODENFISH_INSTALL_DATA_DIR};
    return {assets, assets + "/install"};
}

} // namespace

std::optional<DataLayout> DataLayout::Find(const std::string& requestedAssets, std::string& error)
{
    if (!requestedAssets.empty())
        return FromAssets(requestedAssets);
    std::error_code ignored;
    fs::path exe = fs::read_symlink("/proc/self/exe", ignored);
    fs::path installed = exe.parent_path().parent_path() / "share" / "woodenfish";
    // Looked at first, so an installed binary touches no path of the build.
    if (!exe.empty() && fs::is_directory(installed / "resources", ignored))
        return DataLayout{installed.string(), (installed / "install").string()};
    if (!exe.empty() && fs::equivalent(exe.parent_path(), WOODENFISH_BUILD_DIR, ignored))
        return FromAssets(WOODENFISH_ASSET_DIR);
    error = "cannot find the app's data: " + installed.string() + " is missing (or name a folder with --assets DIR)";
    return std::nullopt;
}
