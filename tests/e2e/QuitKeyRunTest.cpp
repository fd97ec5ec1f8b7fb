// Ctrl+Q in a real window, on an X server of its own: the app quits at once,
// long before its script would end it, and the strike it counted is there at
// the next start.
#include "support/AppProcess.h"
#include "support/RunCommand.h"
#include "support/VirtualScreen.h"

#include <gtest/gtest.h>

#include <string>

TEST(QuitKeyRun, CtrlQQuitsTheWindowAndKeepsTheCounts)
{
    VirtualScreen screen;
    ASSERT_TRUE(screen.IsRunning()) << "Xvfb could not be started";
    AppProcess app;
    // The script strikes once, says so, then would keep the window open for ten minutes.
    const std::string script = app.Write("strike.txt", AppProcess::SignInScript +
                                                           "press Mask\nwait 0.3\nprint TotalValue\nwait 600\nquit\n");
    const std::string output = app.Folder() + "/output.txt";
    CommandResult run = RunCommand(
        std::string(WOODENFISH_BINARY) + " --size 405x877 --data-dir " + app.DataDir() + " --script " + script + " >" +
        output + " 2>&1 & app=$!;"
        " for i in $(seq 300); do grep -qx 1 " + output + " && break; sleep 0.1; done;"
        " id=$(xdotool search --pid $app | head -n 1);"
        " xdotool windowfocus --sync $id key ctrl+q;"
        " for i in $(seq 200); do kill -0 $app 2>/dev/null || break; sleep 0.1; done;"
        " if kill -0 $app 2>/dev/null; then echo still running; kill $app; fi; wait $app; code=$?;"
        " cat " + output + "; exit $code");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("still running"), std::string::npos) << run.output;

    AppRun next = app.RunScript(AppProcess::ReopenScript + "expect TotalValue 1\nquit\n", AppProcess::SmallFrame);
    EXPECT_EQ(next.exitCode, 0) << next.output;
}
