#include "app/startup/AppLauncher.h"

#include "app/data/HistoryCsv.h"
#include "app/data/MeritHistory.h"
#include "app/data/UserDataManager.h"
#include "app/startup/AppWiring.h"
#include "app/startup/CommandLine.h"
#include "app/startup/DataLayout.h"
#include "app/startup/UserFolders.h"
#include "app/startup/SettingsCheck.h"
#include "engine/app/Application.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/ScriptRunner.h"
#include "engine/app/WindowPlacement.h"
#include "engine/core/Log.h"
#include "engine/core/ShortText.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/FolderLock.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The window's picture, one of the built-in resources.
constexpr const char* IconResource = "/Icon/woodenfish.svg";

// A variable that is set but empty counts as no display.
bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

// The calendar clock from `start` on, moving with the frames' time: a headless
// run on a fixed step lives through an hour of offerings without waiting one.
void StartClockAt(const engine::LocalDateTime& start)
{
    using namespace std::chrono;
    const engine::Clock::TimePoint origin{seconds(engine::TimeZone::FromLocal(start))};
    engine::Clock::SetSource([origin] {
        return origin + duration_cast<milliseconds>(duration<double>(engine::Time::RealtimeSinceStartup()));
    });
}

// Returns the code it is given, so a caller can report and leave in one statement. Run uses 1 when
// the export, the display or the window fails, and 2 for wrong options, settings, folders, scripts
// or scenes.
int Fail(const std::string& message, int code)
{
    std::fprintf(stderr, "woodenfish: %s\n", message.c_str());
    return code;
}

// `code`, or 1 when what was written to stdout did not all reach it (a full
// disk, a closed pipe), as GNU programs answer.
int CheckedStdout(int code)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return code;
    const int cause = errno;
    return Fail(std::string("cannot write the output: ") + std::strerror(cause ? cause : EIO), 1);
}


// --export-history FILE: the stored days as CSV, without a window or the record.
int ExportHistory(const std::string& path)
{
    // This process runs beside the app: a damaged database is reported, never
    // moved from under it.
    engine::KeyValueStore::SetWhenDamaged(engine::KeyValueStore::WhenDamaged::Refuse);
    MeritHistory history;
    history.Days();
    if (!history.IsLoaded())
        return Fail("cannot read the merit history from " + engine::KeyValueStore::DatabasePath() + "; nothing is written", 1);
    std::string error;
    if (!HistoryCsv::Export(path, history.Days(), error))
        return Fail("cannot write the merit history to " + path + ": " + error, 1);
    std::printf("woodenfish: %zu days of merit written to %s\n", history.Days().size(), path.c_str());
    return CheckedStdout(0);
}

// The shipped settings (or --settings FILE), then the user's own file over
// them. A wrong user file is reported and left out; a wrong shipped one stops.
bool LoadSettings(const CommandLine& options, const DataLayout& layout, std::string& error)
{
    std::string shipped = options.settingsFile.empty() ? layout.assets + "/settings.toml" : options.settingsFile;
    if (!engine::Settings::Load(shipped, error)) {
        error = "bad settings file: " + error;
        return false;
    }
    std::string user = UserFolders::SettingsFile();
    if (user.empty())
        return true; // no home folder, so no settings of the user's own
    std::vector<std::string> problems;
    if (!engine::Settings::LoadOver(user, problems)) {
        for (const std::string& problem : problems)
            std::fprintf(stderr, "woodenfish: %s\n", problem.c_str());
        std::fprintf(stderr, "woodenfish: %s is not used; the app starts with the shipped settings\n", user.c_str());
    }
    return true;
}

// The window's title is the display name, a setting: a longer one is cut.
constexpr std::size_t MostTitleCharacters = 64;

// The lock file inside the data folder that keeps a second copy out.
constexpr const char* LockFileName = "woodenfish.lock";

// Two copies on one folder would each write their own count over the other's.
bool LockDataFolder(engine::FolderLock& lock, const std::string& folder, std::string& error)
{
    switch (lock.Take(folder, LockFileName, error)) {
    case engine::FolderLock::Outcome::Held:
        return true;
    case engine::FolderLock::Outcome::HeldByOther:
        error = "woodenfish is already open on the data folder " + folder + "; use that copy, or close it first";
        return false;
    case engine::FolderLock::Outcome::Failed:
        break;
    }
    return false;
}

// The size asked for on the command line, else the one the window was left at.
void PlaceWindow(const CommandLine& options, engine::ApplicationOptions& appOptions)
{
    if (options.size) {
        appOptions.windowWidth = options.size->width;
        appOptions.windowHeight = options.size->height;
    } else if (auto kept = engine::WindowPlacement::Load()) {
        appOptions.windowWidth = kept->width;
        appOptions.windowHeight = kept->height;
        appOptions.windowPosition = kept->position;
    } else {
        appOptions.windowStart = engine::WindowStart::FirstOpening;
    }
}

} // namespace

int AppLauncher::Run(int argc, char** argv)
{
    CommandLine options;
    std::string error;
    if (!CommandLine::Parse(argc, argv, options, error))
        return Fail(error + "\n" + CommandLine::Usage(), 2);
    if (options.help || options.version) {
        std::fputs((options.help ? CommandLine::Help() : CommandLine::Version()).c_str(), stdout);
        return CheckedStdout(0);
    }

    if (options.clock)
        StartClockAt(*options.clock);
    engine::QuitSignals::Install();
    if (!options.assetDir.empty() && !fs::is_directory(options.assetDir))
        return Fail("the assets folder " + options.assetDir + " does not exist", 2);

    std::optional<DataLayout> layout = DataLayout::Find(options.assetDir, error);
    if (!layout)
        return Fail(error, 2);
    if (!LoadSettings(options, *layout, error))
        return Fail(error, 2);
    if (!SettingsCheck::Run(error))
        return Fail("bad settings: " + error, 2);
    engine::Log::SetEnabled(engine::Settings::Bool("app.debug_show", true));
    engine::Log::SetVerbose(options.verbose);

    engine::Paths::SetInstallDataPath(layout->installData);
    engine::Paths::SetResourcesPath(layout->assets + "/resources");
    std::string persistent = options.dataDir.empty() ? UserFolders::DataFolder() : options.dataDir;
    if (persistent.empty())
        return Fail("no home folder to keep the data in: set HOME or XDG_DATA_HOME, or give --data-dir DIR", 2);
    if (!engine::FileSystem::CreateDirectories(persistent + "/appdata", error))
        return Fail("no data folder: " + error, 2);
    engine::Paths::SetPersistentDataPath(persistent);
    engine::Paths::SetApplicationDataPath(persistent + "/appdata");
    if (!options.exportHistory.empty())
        return ExportHistory(options.exportHistory);
    engine::FolderLock folderLock;
    if (!LockDataFolder(folderLock, persistent, error))
        return Fail(error, 1);
    if (auto font = engine::Settings::String("app.font_file", ""); !font.empty())
        engine::FontLibrary::SetFontFile(font);

    if (!options.scriptFile.empty() && !engine::ScriptRunner::Load(options.scriptFile, error))
        return Fail(error, 2);

    engine::ApplicationOptions appOptions;
    appOptions.headless = options.headless;
    appOptions.fixedStep = options.fixedStep;
    appOptions.drawing = options.drawing.value_or(
        engine::WindowDrawingNamed(engine::Settings::String("window.renderer", "auto")).value_or(engine::WindowDrawing::Auto));
    PlaceWindow(options, appOptions);
    appOptions.title = engine::ShortText::Cut(engine::Settings::String("app.display_name", "woodenfish"), MostTitleCharacters);
    appOptions.iconFile = engine::Paths::ResourcesPath() + IconResource;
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
    engine::WindowPlacement::Save(engine::Application::Geometry());
    // Strikes counted while the disk refused them get one more chance, and a
    // second a moment later (a window's close has tried already, with a tip:
    // UnstoredClose); what still cannot be stored is said, not hidden behind
    // a clean exit.
    if (UserDataManager::HasInstance() && !UserDataManager::Instance().Flush()) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (!UserDataManager::Instance().Flush()) {
            std::fprintf(stderr, "woodenfish: the last merit counted (%lld in total) could not be stored: the disk refuses "
                                 "the record (see the messages above)\n",
                         static_cast<long long>(UserDataManager::Instance().TotalValue()));
            if (code == 0)
                code = 1;
        }
    }
    engine::Application::Close();
    // The journal goes back into the database, which is left alone on disk.
    engine::KeyValueStore::Close();
    return CheckedStdout(code);
}
