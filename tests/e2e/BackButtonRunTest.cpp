// Escape in the real binary: the loading screen and the main screen stay, as
// a phone's first screens do when its back button is pressed.
#include "support/AppProcess.h"

#include <gtest/gtest.h>

TEST(BackButtonRun, TheFirstScreensStay)
{
    AppProcess app;
    AppRun run = app.RunScript("wait 0.6\nkey escape\nframes 2\n"
                               "click LoginBtn\nwait 0.6\nclick SignInConfirmBtn\nwait 3\n"
                               "key escape\nframes 2\nkey escape\nframes 2\n"
                               "expect DayValue 0\npress Mask\nwait 0.3\nexpect DayValue 1\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}
