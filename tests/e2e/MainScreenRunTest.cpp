// The real binary, headless, from the loading screen to the main screen:
// sign in, strike, read the counters; start again with the same data folder.
#include "support/AppProcess.h"

#include <gtest/gtest.h>

#include <string>

TEST(MainScreenRun, CountsSurviveARestart)
{
    AppProcess app;
    AppRun first = app.RunScript(AppProcess::SignInScript +
                                 "expect DayValue 0\n"
                                 "press Mask\nwait 0.3\npress Mask\nwait 0.3\npress WoodenFish\nwait 0.3\n"
                                 "key space\nwait 0.3\n"
                                 "expect DayValue 4\nexpect TotalValue 4\nquit\n",
                                 AppProcess::SmallFrame);
    ASSERT_EQ(first.exitCode, 0) << first.output;

    AppRun second = app.RunScript(AppProcess::ReopenScript +
                                  "expect DayValue 4\nexpect TotalValue 4\n"
                                  "press Mask\nwait 0.3\n"
                                  "expect DayValue 5\nexpect TotalValue 5\n"
                                  "click DayClearBtn\nexpect DayValue 0\nexpect TotalValue 5\nquit\n",
                                  AppProcess::SmallFrame);
    ASSERT_EQ(second.exitCode, 0) << second.output;

    AppRun third = app.RunScript(AppProcess::ReopenScript + "expect DayValue 0\nexpect TotalValue 5\nquit\n", AppProcess::SmallFrame);
    EXPECT_EQ(third.exitCode, 0) << third.output;
}

TEST(MainScreenRun, AStrikeCountsOnlyWhenTheMalletHits)
{
    AppProcess app;
    // Each frame is 1/90 s: the press lands in one frame, the hit nine frames later.
    AppRun run = app.RunScript(AppProcess::SignInScript + "press Mask\nframes 4\nexpect DayValue 0\nframes 10\nexpect DayValue 1\nquit\n",
                               AppProcess::SmallFrame);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}
