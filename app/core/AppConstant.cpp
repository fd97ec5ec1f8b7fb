/*
 * Answers queries for screen size, version and data paths from the engine and the build header.
 * Screen size and version are fixed at first use; paths are built anew on each call.
 */
#include "app/core/AppConstant.h"

#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"

#include <BuildInfo.h>

int AppConstant::ScreenWidth()
{
    // Read once, on the first call; a later change of the screen's width is not seen.
    static const int width = engine::Screen::Width();
    return width;
}

int AppConstant::ScreenHeight()
{
    static const int height = engine::Screen::Height();
    return height;
}

const std::string& AppConstant::Version()
{
    static const std::string version = WOODENFISH_VERSION;
    return version;
}

std::string AppConstant::StreamingAsset() { return GetStreamingAsset() + "/"; }
std::string AppConstant::GetStreamingAsset() { return engine::Paths::InstallDataPath(); }
std::string AppConstant::PersistentDataPath() { return GetPersistentDataPath() + "/"; }
std::string AppConstant::GetPersistentDataPath() { return "file://" + engine::Paths::PersistentDataPath(); }
std::string AppConstant::DataPath() { return GetDataPath() + "/"; }
std::string AppConstant::GetDataPath() { return "file://" + engine::Paths::ApplicationDataPath(); }
std::string AppConstant::JsonDataPath() { return engine::Paths::PersistentDataPath() + "/json/"; }
