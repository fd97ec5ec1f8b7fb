// A second copy of the app on a data folder already open is refused before it
// opens anything, so two copies never write over each other's count.
#include "e2e/AppChild.h"
#include "support/AppProcess.h"

#include <gtest/gtest.h>

#include <string>

// The first copy runs as a child process with a script that waits an hour, so it still holds the
// folder while this test starts the second one.
TEST(OneCopyPerFolder, ASecondStartIsRefusedWhileTheFirstRuns)
{
    AppProcess app;
    const std::string script = app.Write("first.txt", AppProcess::SignInScript + "press Mask\nwait 0.3\nprint TotalValue\nwait 3600\n");
    AppChild first("--headless --data-dir " + app.DataDir() + " --script " + script);
    // The printed 1 proves that the first copy is signed in and has counted its strike; without
    // this wait the second start could win the race for the folder.
    ASSERT_TRUE(first.ReadUntil("1")) << first.Output();

    AppRun second = app.RunScript("wait 4\npress Mask\nwait 0.3\nquit\n");
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("woodenfish is already open on the data folder " + app.DataDir()), std::string::npos)
        << second.output;

    // The first copy has to be gone before the reopen, which would otherwise be refused as well. A
    // total of 1, not 2, then shows its strike was kept and the refused copy's press added
    // nothing.
    first.Signal(SIGTERM);
    first.Wait();
    AppRun after = app.RunScript(AppProcess::ReopenScript + "expect TotalValue 1\nquit\n");
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

TEST(OneCopyPerFolder, AKilledCopyLeavesTheFolderFree)
{
    AppProcess app;
    const std::string script = app.Write("first.txt", AppProcess::SignInScript + "print TotalValue\nwait 3600\n");
    AppChild first("--headless --data-dir " + app.DataDir() + " --script " + script);
    ASSERT_TRUE(first.ReadUntil("0")) << first.Output();
    // SIGKILL cannot be caught, so the app gets no chance to tidy up and the folder has to come
    // free without its help.
    first.Signal(SIGKILL);
    first.Wait();

    AppRun after = app.RunScript(AppProcess::ReopenScript + "quit\n");
    EXPECT_EQ(after.exitCode, 0) << after.output;
}
