// The real binary and the one scripture whose recording is not shipped: a
// first run fetches it from the song server (here a file:// copy of the
// shipped server folder) and keeps it in the data folder's Song cache; a
// second run, with the server folder gone, plays it from the cache.
#include "support/AppProcess.h"
#include "support/AppSettings.h"

#include <BuildInfo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// The last "hh:mm:ss" the run printed, or "" when it printed none.
std::string LastTimePrinted(const std::string& output)
{
    static const std::regex line(R"((?:^|\n)(\d{2}:\d{2}:\d{2})(?=\n|$))");
    std::string last;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        last = (*it)[1];
    return last;
}

// Opens the scripture list, plays its fourth row (the remote recording) for
// two seconds and prints how far it got.
const std::string PlayTheRemoteScripture = "click ConfucianBtn\nwait 0.5\nclick PlayBtn#4\nwait 2\nprint FrameTime\nquit\n";

} // namespace

TEST(ScriptureRun, ARemoteRecordingIsFetchedOnceAndThenPlaysFromTheCache)
{
    AppProcess app;
    const fs::path server = fs::path(app.Folder()) / "server";
    fs::copy(fs::path(WOODENFISH_INSTALL_DATA_DIR) / "SongServer", server, fs::copy_options::recursive);
    ASSERT_TRUE(fs::is_regular_file(server / "woodenfish/4.mp3")) << "the build ships the server's recording";
    std::string settings = AppSettings::ShippedText();
    AppSettings::Set(settings, "server_base_url", "\"file://" + server.string() + "/\"");
    const std::string args = "--fixed-step 0.05 --settings " + app.Write("settings.toml", settings);

    AppRun first = app.RunScript(AppProcess::SignInScript + PlayTheRemoteScripture, args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(fs::is_regular_file(app.DataDir() + "/Song/4.mp3")) << "kept in the cache\n" << first.output;
    const std::string firstTime = LastTimePrinted(first.output);
    EXPECT_TRUE(firstTime == "00:00:01" || firstTime == "00:00:02") << "it plays\n" << first.output;

    fs::remove_all(server);
    AppRun second = app.RunScript(AppProcess::ReopenScript + PlayTheRemoteScripture, args);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::string secondTime = LastTimePrinted(second.output);
    EXPECT_TRUE(secondTime == "00:00:01" || secondTime == "00:00:02") << "it plays from the cache\n" << second.output;
}
