#pragma once
// Points the app's data paths at what the build ships (the source tree's
// resources, the build's assembled installation data with its generated
// tables) and at a private writable folder; puts the previous paths back when
// it goes.
#include "engine/platform/Paths.h"

#include <BuildInfo.h>

#include <filesystem>
#include <string>

class ShippedDataPaths {
public:
    explicit ShippedDataPaths(const std::filesystem::path& persistent)
        : resources_(engine::Paths::ResourcesPath()), install_(engine::Paths::InstallDataPath()),
          persistent_(engine::Paths::PersistentDataPath()), application_(engine::Paths::ApplicationDataPath())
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
    ~ShippedDataPaths()
    {
        engine::Paths::SetResourcesPath(resources_);
        engine::Paths::SetInstallDataPath(install_);
        engine::Paths::SetPersistentDataPath(persistent_);
        engine::Paths::SetApplicationDataPath(application_);
    }
    ShippedDataPaths(const ShippedDataPaths&) = delete;
    ShippedDataPaths& operator=(const ShippedDataPaths&) = delete;

private:
    std::string resources_, install_, persistent_, application_;
};
