// The README's pictures: each one is taken by scripts/screens.txt, which
// still runs through the real binary from start to end (here in steps of
// 0.05 s, a fifth of the frames of the pictures' own run).
#include "support/RunCommand.h"
#include "engine/render/ImageFile.h"
#include "support/TempFolder.h"
#include "support/ScopedEnvironment.h"

#include <BuildInfo.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace {

const std::string Source = std::filesystem::path(WOODENFISH_ASSET_DIR).parent_path().string();

// Every match of the pattern's first group in the file.
std::set<std::string> Matches(const std::string& file, const std::string& pattern)
{
    std::string text = ReadFileBytes(Source + "/" + file);
    std::set<std::string> found;
    std::regex expression(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

std::set<std::string> ScriptPictures() { return Matches("scripts/screens.txt", R"(\nscreenshot (docs/screens/[\w-]+\.png))"); }

TEST(ScreensScript, TakesEveryPictureTheReadmeShows)
{
    std::set<std::string> shown = Matches("README.md", R"(src="(docs/screens/[\w-]+\.png)\")");
    EXPECT_GE(shown.size(), 6u);
    EXPECT_EQ(shown, ScriptPictures());
    for (const std::string& picture : shown)
        EXPECT_TRUE(std::filesystem::is_regular_file(Source + "/" + picture)) << picture << " is committed";
}

TEST(ScreensScript, RunsToTheEndAndWritesItsPictures)
{
    TempFolder folder;
    ScopedEnvironment environment;
    // The walk's own settings: a song server that is not there.
    environment.Set("XDG_CONFIG_HOME", Source + "/scripts/screens-config");
    std::filesystem::create_directories(folder / "docs/screens");
    CommandResult run = RunCommand("cd " + folder.Path() + " && " + WOODENFISH_BINARY + " --headless --fixed-step 0.05 --data-dir " +
                                   folder / "data" + " --script " + Source + "/scripts/screens.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& picture : ScriptPictures()) {
        auto png = engine::ImageFile::Load(folder / picture);
        ASSERT_TRUE(png) << picture;
        EXPECT_EQ(png->Width(), 405) << picture;
    }
}

} // namespace
