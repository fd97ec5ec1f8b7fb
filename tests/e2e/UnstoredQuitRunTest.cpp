// A run whose last strikes the disk refused to the end does not end as if
// all were well: it says what was not stored and exits with 1.
#include "support/AppProcess.h"
#include "support/StoreObstacles.h"

#include <gtest/gtest.h>

#include <string>

TEST(UnstoredQuitRun, SaysSoAndExitsWithOne)
{
    AppProcess app;
    AppRun first = app.RunScript(AppProcess::SignInScript + "press Mask\nwait 0.3\nexpect TotalValue 1\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    {
        StoreObstacles obstacles(app.DataDir() + "/json/woodenfish.tavvel", app.DataDir() + "/prefs.sqlite");
        obstacles.BlockBoth();
        AppRun refused = app.RunScript(AppProcess::ReopenScript + "press Mask\nwait 0.3\npress Mask\nwait 0.3\nexpect TotalValue 3\nquit\n");
        EXPECT_EQ(refused.exitCode, 1) << refused.output;
        EXPECT_NE(refused.output.find("woodenfish: the last merit counted (3 in total) could not be stored"), std::string::npos)
            << refused.output;
    }

    AppRun after = app.RunScript(AppProcess::ReopenScript + "press Mask\nwait 0.3\nquit\n");
    EXPECT_EQ(after.exitCode, 0) << "a run whose strikes are stored ends well\n" << after.output;
}
