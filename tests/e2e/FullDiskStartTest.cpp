// A signed-in user who starts the app on a full disk is told so on the
// loading screen, not sent to the login; once there is room the start goes on
// by itself. The data folder is a small filled tmpfs, mounted in a mount
// namespace of the run's own so that nothing outlives the test.
#include "support/AppProcess.h"
#include "support/RunCommand.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A shell command that copies the data folder onto a full tmpfs, starts the
// app on it with `script`, frees the disk once the app has printed the
// loading screen's text, and ends the app when it has opened the main screen
// (or after ten seconds).
std::string OnAFullDisk(const AppProcess& app, const std::string& script)
{
    const std::string disk = app.Folder() + "/disk";
    const std::string out = app.Folder() + "/out.txt";
    return "mkdir -p " + disk + " && unshare --mount --propagation private sh -c '"
           "mount -t tmpfs -o size=256k tmpfs " + disk + " || exit 77; "
           "cp -a " + app.DataDir() + " " + disk + "/data && "
           "{ dd if=/dev/zero of=" + disk + "/fill bs=4k 2>/dev/null; true; }; "
           WOODENFISH_BINARY " --headless --verbose --data-dir " + disk + "/data --script " + script + " > " + out + " 2>&1 & "
           "app=$!; "
           "for i in $(seq 100); do grep -q \"^存储空间已满$\" " + out + " && break; sleep 0.1; done; "
           "rm " + disk + "/fill; "
           "for i in $(seq 100); do grep -q \"Opened MainPanel\" " + out + " && break; sleep 0.1; done; "
           "kill $app; wait $app; cat " + out + "'";
}

} // namespace

TEST(FullDiskStart, ASignedInUserIsToldAndTheStartGoesOnOnceThereIsRoom)
{
    AppProcess app;
    AppRun signIn = app.RunScript(AppProcess::SignInScript + "press Mask\nwait 0.3\nquit\n");
    ASSERT_EQ(signIn.exitCode, 0) << signIn.output;

    const std::string script = app.Write("full.txt", "wait 3\nexpect Caption 腾出空间后自动继续\nprint ProgressText\nstay\n");
    CommandResult run = RunCommand(OnAFullDisk(app, script));
    if (run.exitCode == 77)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << run.output;
    EXPECT_NE(run.output.find("is full (0 bytes free)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n存储空间已满\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("expected"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Opened MainPanel"), std::string::npos) << "the start went on once there was room\n"
                                                                       << run.output;
    EXPECT_EQ(run.output.find("signed out"), std::string::npos) << "nobody was signed out\n" << run.output;
}
