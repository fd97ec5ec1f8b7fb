// The real binary keeps its window's size between runs in the data folder;
// headless, the frame's size stands in for the window's. A size given on the
// command line wins and is kept in turn.
#include "support/AppProcess.h"
#include "engine/render/ImageFile.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The size of a picture file as "WxH".
std::string PictureSize(const std::string& path)
{
    auto picture = engine::ImageFile::Load(path);
    return picture ? std::to_string(picture->Width()) + "x" + std::to_string(picture->Height()) : "no picture";
}

class WindowSizeRun : public ::testing::Test {
protected:
    void SetUp() override { environment.Set("XDG_CONFIG_HOME", app.Folder() + "/config"); }

    // A run that takes a picture of its first frames; answers the picture's size.
    std::string RunAndMeasure(const std::string& extraArgs = "")
    {
        std::string shot = app.Folder() + "/shot.png";
        std::remove(shot.c_str());
        AppRun run = app.RunScript("frames 2\nscreenshot " + shot + "\nquit\n", extraArgs);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return PictureSize(shot);
    }

    AppProcess app;
    ScopedEnvironment environment;
};

TEST_F(WindowSizeRun, AFirstRunHasTheDefaultSize) { EXPECT_EQ(RunAndMeasure(), "405x877"); }

TEST_F(WindowSizeRun, TheNextRunOpensAtTheSizeLeft)
{
    EXPECT_EQ(RunAndMeasure("--size 480x960"), "480x960");
    EXPECT_EQ(RunAndMeasure(), "480x960");
    EXPECT_EQ(RunAndMeasure("--size=300x700"), "300x700") << "the command line wins";
    EXPECT_EQ(RunAndMeasure(), "300x700");
}

} // namespace
