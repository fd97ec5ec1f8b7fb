/*
 * Runs the real binary on small scripts, settings files and options, and checks what a command
 * line user would see: the exit code and the printed text. A script whose expectation fails ends
 * with 1, while a script line, settings file or option that can't be understood ends with 2. Each
 * run is complete before its output is looked at.
 */
#include "support/AppProcess.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(ScriptedRun, PrintsExpectsAndQuits)
{
    AppProcess app;
    AppRun run = app.RunScript("# start scene\nframes 2\nprint StartTitle\nexpect StartTitle 木鱼\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("木鱼\n"), std::string::npos) << run.output;
}

TEST(ScriptedRun, WrongTextStopsWithOne)
{
    AppProcess app;
    AppRun run = app.RunScript("expect StartTitle 别的\nquit\n");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("script.txt:1:"), std::string::npos) << run.output;
}

// The message needs only to occur somewhere in the output, so a case may give just the part that
// matters.
struct BadScript {
    const char* name;
    const char* script;
    const char* message;
};

class ScriptedRunBadLines : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptedRunBadLines, StopWithTwoNamingTheLine)
{
    AppProcess app;
    AppRun run = app.RunScript(GetParam().script);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Lines, ScriptedRunBadLines,
                         ::testing::Values(BadScript{"UnknownCommand", "frames 1\njump Fish\n", "script.txt:2: unknown command \"jump\""},
                                           BadScript{"WaitWithoutANumber", "wait soon\n", "script.txt:1: \"wait\" needs a number"},
                                           BadScript{"UnknownObject", "frames 1\n\npress NoSuchThing\nquit\n",
                                                     "script.txt:3: no active object \"NoSuchThing\""},
                                           BadScript{"UnknownKey", "key hyperspace\n", "script.txt:1: unknown key"}),
                         CaseName{});

TEST(ScriptedRun, ScreenshotWritesAPng)
{
    AppProcess app;
    std::string shot = app.Folder() + "/shot.png";
    AppRun run = app.RunScript("frames 2\nscreenshot " + shot + "\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream png(shot, std::ios::binary);
    // A PNG begins with one non-letter byte and then the letters PNG, so the check skips the
    // first. The zeroed buffer makes a file that can't be read compare unequal.
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(ScriptedRun, MalformedSettingsNameFileAndPosition)
{
    AppProcess app;
    // The doubled equals sign stands on the second line, hence the "bad.toml:2:" looked for below.
    std::string settings = app.Write("bad.toml", "[app]\ndebug_show = = true\n");
    AppRun run = AppProcess::Run("--headless --data-dir " + app.DataDir() + " --settings " + settings);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("bad.toml:2:"), std::string::npos) << run.output;
}

TEST(ScriptedRun, UnknownOptionShowsUsage)
{
    AppRun run = AppProcess::Run("--fly");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("usage: woodenfish"), std::string::npos) << run.output;
}

TEST(ScriptedRun, WithoutADisplaySaysHowToRunHeadless)
{
    AppProcess app;
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    setenv("DISPLAY", "", 1); // set but empty is no display either
    unsetenv("WAYLAND_DISPLAY");
    AppRun run = AppProcess::Run("--data-dir " + app.DataDir());
    if (display.empty())
        unsetenv("DISPLAY");
    else
        setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}
