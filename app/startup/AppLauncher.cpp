#include "app/startup/AppLauncher.h"

#include "app/data/UserDataManager.h"
#include "app/startup/AppWiring.h"
#include "app/startup/CommandLine.h"
#include "app/startup/SettingsCheck.h"
#include "engine/app/Application.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/render/FontLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

#include <BuildInfo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The installed data beside the binary, else the source tree's assets.
std::string FindAssetDir(const std::string& requested)
{
    if (!requested.empty())
        return requested;
    std::error_code ignored;
    fs::path exe = fs::read_symlink("/proc/self/exe", ignored);
    if (!exe.empty()) {
        fs::path installed = exe.parent_path().parent_path() / "share" / "woodenfish";
        if (fs::is_directory(installed / "resources", ignored))
            return installed.string();
    }
    return WOODENFISH_ASSET_DIR;
}

// Run from the source tree's assets, the app reads the installation data the
// build assembled (generated tables beside links to assets/install); any other
// asset folder carries its own complete install/.
std::string InstallDataDir(const std::string& assets)
{
    std::error_code ignored;
    if (fs::equivalent(assets, WOODENFISH_ASSET_DIR, ignored) && fs::is_directory(WOODENFISH_INSTALL_DATA_DIR, ignored))
        return WOODENFISH_INSTALL_DATA_DIR;
    return assets + "/install";
}

std::string PersistentDir(const std::string& requested)
{
    if (!requested.empty())
        return requested;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/woodenfish";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/woodenfish";
}

bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

int Fail(const std::string& message, int code)
{
    std::fprintf(stderr, "woodenfish: %s\n", message.c_str());
    return code;
}

} // namespace

int AppLauncher::Run(int argc, char** argv)
{
    CommandLine options;
    std::string error;
    if (!CommandLine::Parse(argc, argv, options, error))
        return Fail(error + "\n" + CommandLine::Usage(), 2);
    if (options.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }

    engine::QuitSignals::Install();
    if (!options.assetDir.empty() && !fs::is_directory(options.assetDir))
        return Fail("the assets folder " + options.assetDir + " does not exist", 2);
    std::string assets = FindAssetDir(options.assetDir);
    std::string settingsFile = options.settingsFile.empty() ? assets + "/settings.toml" : options.settingsFile;
    if (!engine::Settings::Load(settingsFile, error))
        return Fail("bad settings file: " + error, 2);
    if (!SettingsCheck::Run(error))
        return Fail("bad settings: " + error, 2);

    engine::Paths::SetInstallDataPath(InstallDataDir(assets));
    engine::Paths::SetResourcesPath(assets + "/resources");
    std::string persistent = PersistentDir(options.dataDir);
    std::error_code fsError;
    fs::create_directories(persistent + "/appdata", fsError);
    if (fsError)
        return Fail("cannot create the data folder " + persistent + ": " + fsError.message(), 2);
    engine::Paths::SetPersistentDataPath(persistent);
    engine::Paths::SetApplicationDataPath(persistent + "/appdata");
    if (auto font = engine::Settings::String("app.font_file", ""); !font.empty())
        engine::FontLibrary::SetFontFile(font);

    if (!options.scriptFile.empty() && !engine::ScriptRunner::Load(options.scriptFile, error))
        return Fail(error, 2);

    engine::ApplicationOptions appOptions;
    appOptions.headless = options.headless;
    appOptions.fixedStep = options.fixedStep;
    appOptions.windowWidth = options.width;
    appOptions.windowHeight = options.height;
    appOptions.title = engine::Settings::String("app.display_name", "woodenfish");
    if (!options.headless && !HasDisplay())
        return Fail("no display to open a window on. Run it headless instead: woodenfish --headless --script FILE", 1);
    if (!engine::Application::Open(appOptions, error))
        return Fail(error + "\nWithout a display, run it headless: woodenfish --headless --script FILE", 1);

    WireApp();
    auto startScene = engine::Resources::LoadTemplate("Scenes/Game");
    if (!startScene) {
        engine::Application::Close();
        return Fail("the start scene Scenes/Game is missing or malformed (see the message above)", 2);
    }
    if (!engine::TemplateBuilder::Build(startScene->root, startScene->path, nullptr, error)) {
        engine::Application::Close();
        return Fail(error, 2);
    }
    if (!options.scriptFile.empty())
        engine::Application::SetFrameDriver(&engine::ScriptRunner::Drive);

    int code = engine::Application::Run();
    // Strikes counted while the disk refused them get one more chance.
    if (UserDataManager::HasInstance())
        UserDataManager::Instance().Flush();
    engine::Application::Close();
    std::fflush(stdout);
    return code;
}
