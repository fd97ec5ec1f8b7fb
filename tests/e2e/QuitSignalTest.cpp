// SIGTERM and SIGINT end a headless run at once and cleanly: the record is
// stored and the exit code is 128 + the signal.
#include "e2e/AppChild.h"
#include "support/AppProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

class QuitSignalRun : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(QuitSignalRun, EndsTheRunCleanlyWithTheRecordStored)
{
    const int signal = GetParam();
    AppProcess app;
    // The hour-long wait at the end keeps the run from finishing by itself, so only the signal can
    // end it within the test. The total is printed before that wait to mark the moment when the
    // strike has been counted.
    const std::string script = app.Write("script.txt", "wait 1\nclick LoginBtn\nwait 0.5\nclick SignInConfirmBtn\nwait 3\n"
                                                       "press Mask\nwait 0.3\nprint TotalValue\nwait 3600\n");
    AppChild child("--headless --data-dir " + app.DataDir() + " --script " + script);
    ASSERT_TRUE(child.ReadUntil("1")) << child.Output();
    child.Signal(signal);
    // The expected code follows the shell's convention: SIGTERM (15) gives 143 and SIGINT (2)
    // gives 130.
    EXPECT_EQ(child.Wait(), 128 + signal) << child.Output();

    // A second start on the same data folder, with no sign-in clicks, must find both the account
    // and the one strike.
    AppRun next = app.RunScript("wait 4\nexpect TotalValue 1\nquit\n");
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalRun, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "Terminate" : "Interrupt");
                         });
