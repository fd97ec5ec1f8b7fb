#pragma once
// Points the app's data paths at what the build ships (the source tree's
// resources, the build's assembled installation data with its generated
// tables) and at a private writable folder. The paths put themselves back
// when the state resets run (engine::StateResets), after every case.
#include "engine/platform/Paths.h"

#include <BuildInfo.h>

#include <filesystem>
#include <string>

class ShippedDataPaths {
public:
    explicit ShippedDataPaths(const std::filesystem::path& persistent)
    {
        std::string assets = WOODENFISH_ASSET_DIR;
        engine::Paths::SetResourcesPath(assets + "/resources");
        std::error_code ignored;
        bool built = std::filesystem::is_directory(WOODENFISH_INSTALL_DATA_DIR, ignored);
        engine::Paths::SetInstallDataPath(built ? WOODENFISH_INSTALL_DATA_DIR : assets + "/install");
        engine::Paths::SetPersistentDataPath(persistent.string());
        std::filesystem::create_directories(persistent / "appdata", ignored);
        engine::Paths::SetApplicationDataPath((persistent / "appdata").string());
    }
    ShippedDataPaths(const ShippedDataPaths&) = delete;
    ShippedDataPaths& operator=(const ShippedDataPaths&) = delete;
};
