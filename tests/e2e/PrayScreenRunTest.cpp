// The real binary, headless, on the prayer screen across restarts: a candle
// lit in one run still burns in the next, its countdown taken from the stored
// end time, and goes out at that end. Each run stands on its own calendar
// time (--clock, in Berlin's summer time), which moves with the frames.
#include "support/AppProcess.h"

#include "engine/render/ImageFile.h"
#include "support/RenderTestPixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

// Every countdown "hh:mm:ss" the run printed, in seconds, in order.
std::vector<long> Countdowns(const std::string& output)
{
    std::vector<long> seconds;
    static const std::regex line(R"((?:^|\n)(\d{2,}):(\d{2}):(\d{2})(?=\n|$))");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        seconds.push_back(std::stol((*it)[1]) * 3600 + std::stol((*it)[2]) * 60 + std::stol((*it)[3]));
    return seconds;
}

// Pixels as bright as a candle flame's core in the left third of the picture,
// at the height of the candle tops: the left flame, when it burns.
int LeftFlamePixels(const std::string& picture)
{
    auto frame = engine::ImageFile::Load(picture);
    if (!frame)
        return -1;
    int bright = 0;
    for (int row = frame->Height() * 40 / 100; row < frame->Height() * 53 / 100; ++row)
        for (int x = 0; x < frame->Width() / 3; ++x) {
            Rgba c = PixelAt(*frame, x, row);
            bright += c.r > 240 && c.g > 215 && c.b > 150;
        }
    return bright;
}

class PrayScreenRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* zone = std::getenv("TZ"))
            savedZone = zone;
        setenv("TZ", "Europe/Berlin", 1);
    }
    void TearDown() override
    {
        if (savedZone)
            setenv("TZ", savedZone->c_str(), 1);
        else
            unsetenv("TZ");
    }

    std::optional<std::string> savedZone;
};

} // namespace

TEST_F(PrayScreenRun, ACandleLitBeforeARestartBurnsOnAndGoesOutAtItsEnd)
{
    AppProcess app;
    AppRun first = app.RunScript(AppProcess::SignInScript + "click PrayBtn\nwait 0.5\nclick LeftADBtn\nprint LeftTime\nquit\n",
                                 "--fixed-step 0.1 --clock 2026-05-01T10:00:00");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<long> lit = Countdowns(first.output);
    ASSERT_EQ(lit.size(), 1u) << first.output;
    EXPECT_GE(lit[0], 3599) << "a free hour, just lit";
    EXPECT_LE(lit[0], 3600);

    // Half an hour later by the calendar; the runs differ by a few seconds of sign-in.
    AppRun second = app.RunScript(AppProcess::ReopenScript + "click PrayBtn\nwait 0.5\nprint LeftTime\nprint MiddleTime\nquit\n",
                                  "--fixed-step 0.1 --clock 2026-05-01T10:30:00");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::vector<long> later = Countdowns(second.output);
    ASSERT_EQ(later.size(), 2u) << second.output;
    EXPECT_NEAR(later[0], lit[0] - 1800, 6) << "counted from the stored end";
    EXPECT_EQ(later[1], 0) << "the incense was never lit";

    // Twenty seconds before the end: burning, then out (the last second shows 00:00:00 and still burns).
    const std::string burning = app.Folder() + "/burning.png", out = app.Folder() + "/out.png";
    AppRun third = app.RunScript(AppProcess::ReopenScript + "click PrayBtn\nwait 0.5\nprint LeftTime\nscreenshot " + burning +
                                     "\nwait 22\nprint LeftTime\nexpect LeftADLabel 免费一小时\nscreenshot " + out +
                                     "\nquit\n",
                                 "--fixed-step 0.1 --clock 2026-05-01T10:59:40");
    ASSERT_EQ(third.exitCode, 0) << third.output;
    const std::vector<long> ending = Countdowns(third.output);
    ASSERT_EQ(ending.size(), 2u) << third.output;
    EXPECT_NEAR(ending[0], later[0] - (29 * 60 + 40), 2) << "the same end, seen from a later start";
    EXPECT_GT(ending[0], 0);
    EXPECT_EQ(ending[1], 0) << "out at its end time";
    EXPECT_GT(LeftFlamePixels(burning), 20) << "the flame burns";
    EXPECT_EQ(LeftFlamePixels(out), 0) << "and is gone; with no merit left the free hour is offered again";
}

TEST_F(PrayScreenRun, ABadClockIsRefusedWithItsForm)
{
    AppProcess app;
    AppRun run = app.RunScript("quit\n", "--clock 2026-13-01T10:00:00");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--clock needs a local date-time YYYY-MM-DDTHH:MM:SS"), std::string::npos) << run.output;
}
