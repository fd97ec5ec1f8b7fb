// The moments an outside measurement waits for (bench/figures.sh): with
// --verbose the real binary says when its first frame is drawn and when the
// main screen opens, in that order; without it they stay out of the log even
// while the log is on (the source tree's settings).
#include "support/AppProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MilestoneCase {
    const char* name;
    const char* args;
    bool written;
};

class MilestoneRun : public ::testing::TestWithParam<MilestoneCase> {};

TEST_P(MilestoneRun, TellsTheFirstFrameAndTheMainScreenOnlyWhenVerbose)
{
    AppProcess app;
    AppRun run = app.RunScript(AppProcess::SignInScript + "quit\n", GetParam().args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("[Log] account service: signed in as "), std::string::npos) << "the log is on";
    const std::string firstFrameLine = "[Log] First frame drawn\n";
    const std::size_t firstFrame = run.output.find(firstFrameLine);
    const std::size_t mainScreen = run.output.find("[Log] Opened MainPanel\n");
    if (GetParam().written) {
        ASSERT_NE(firstFrame, std::string::npos) << run.output;
        ASSERT_NE(mainScreen, std::string::npos) << run.output;
        EXPECT_LT(firstFrame, mainScreen);
        EXPECT_EQ(run.output.find(firstFrameLine, firstFrame + 1), std::string::npos) << "once";
    } else {
        EXPECT_EQ(firstFrame, std::string::npos) << run.output;
        EXPECT_EQ(mainScreen, std::string::npos) << run.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Logs, MilestoneRun,
                         ::testing::Values(MilestoneCase{"Verbose", "--verbose", true},
                                           MilestoneCase{"LogOnWithoutVerbose", "", false}),
                         [](const ::testing::TestParamInfo<MilestoneCase>& info) { return std::string(info.param.name); });

} // namespace
