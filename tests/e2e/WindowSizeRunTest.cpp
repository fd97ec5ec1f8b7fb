// The real binary keeps its window's size between runs in the data folder;
// headless, the frame's size stands in for the window's. A size given on the
// command line wins and is kept in turn.
#include "e2e/AppProcess.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The width and height a PNG file's header gives, as "WxH".
std::string PngSize(const std::string& path)
{
    std::ifstream png(path, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    if (!png || header[1] != 'P' || header[12] != 'I')
        return "no PNG";
    auto word = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    return std::to_string(word(16)) + "x" + std::to_string(word(20));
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
        return PngSize(shot);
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
