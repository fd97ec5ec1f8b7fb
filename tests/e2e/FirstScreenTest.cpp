// The first screen of the real binary, headless: a first run signs in through
// the login button and the account service's sheet, a second run with the same
// data folder goes straight to the bar. The pictures the scripts take go to
// the run's own folder, or to WOODENFISH_SCREENSHOT_DIR when it is set
// (support/Screenshots.h).
#include "support/AppProcess.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

bool IsPng(const std::string& path)
{
    std::ifstream png(path, std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    return std::string(magic + 1, 3) == "PNG";
}

// The fixed frame step makes the timings exact: the account service answers in
// 0.4 s, its check in 0.4 s more, then the bar fills in 2 s (reading "100%"
// from about 1.86 s on, before the main screen opens at 2 s).
TEST(FirstScreen, FirstRunSignsInThenFillsTheBarAndASecondRunGoesStraightToTheBar)
{
    AppProcess app;
    AppRun first = app.RunScript("wait 0.6\n"
                                 "screenshot " + Screenshots::PathFor("loading-login.png", app.Folder()) + "\n"
                                 "click LoginBtn\n"
                                 "wait 0.6\n"
                                 "click SignInConfirmBtn\n"
                                 "wait 1.8\n"
                                 "screenshot " + Screenshots::PathFor("loading-progress.png", app.Folder()) + "\n"
                                 "wait 0.95\n"
                                 "expect ProgressText 100%\n"
                                 "wait 0.6\n"
                                 "expect DayValue 0\n"
                                 "quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("signed in as"), std::string::npos) << first.output;
    EXPECT_TRUE(IsPng(Screenshots::PathFor("loading-login.png", app.Folder())));
    EXPECT_TRUE(IsPng(Screenshots::PathFor("loading-progress.png", app.Folder())));

    AppRun second = app.RunScript("wait 0.5\n"
                                  "expect ProgressText 0%\n"
                                  "wait 2.2\n"
                                  "expect ProgressText 100%\n"
                                  "wait 0.6\n"
                                  "expect DayValue 0\n"
                                  "quit\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("signed in as"), std::string::npos) << "no sign-in the second time";
}

TEST(FirstScreen, FirstRunHasNoBarBeforeTheSignIn)
{
    AppProcess app;
    AppRun run = app.RunScript("wait 1\nprint ProgressText\nquit\n");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("no active object \"ProgressText\""), std::string::npos) << run.output;
}

TEST(FirstScreen, AgeBadgeOpensTheNoticeAndItsButtonClosesIt)
{
    AppProcess app;
    AppRun run = app.RunScript("wait 0.6\nclick AgeBtn\nframes 2\n"
                               "screenshot " + Screenshots::PathFor("loading-age-notice.png", app.Folder()) + "\n"
                               "expect Title 适龄提示\nclick CloseBtn\nframes 2\n"
                               "click LoginBtn\nwait 0.6\nclick SignInConfirmBtn\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(IsPng(Screenshots::PathFor("loading-age-notice.png", app.Folder())));
}

TEST(FirstScreen, MainScreensAdButtonShowsTheHouseRewardedVideo)
{
    AppProcess app;
    AppRun run = app.RunScript("wait 0.6\nclick LoginBtn\nwait 0.6\nclick SignInConfirmBtn\nwait 3.5\n"
                               "click ADBtn\nwait 2\n"
                               "screenshot " + Screenshots::PathFor("main-rewarded-video.png", app.Folder()) + "\n"
                               "click AdCloseBtn\nwait 0.5\nexpect DayValue 0\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(IsPng(Screenshots::PathFor("main-rewarded-video.png", app.Folder())));
}

} // namespace
