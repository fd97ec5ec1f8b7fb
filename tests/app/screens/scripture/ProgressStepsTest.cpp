// The player's bar and time move only at a step or a whole second, and the
// player asks for a frame exactly when the next one comes.
#include "app/screens/scripture/ProgressSteps.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

struct ProgressCase {
    const char* name;
    float position, length;
    int steps;
    float fill;
    double untilNext;
};

class ProgressStepsCases : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressStepsCases, FillAndNextChange)
{
    const ProgressCase& c = GetParam();
    EXPECT_FLOAT_EQ(ProgressSteps::Fill(c.position, c.length, c.steps), c.fill);
    EXPECT_NEAR(ProgressSteps::UntilNextChange(c.position, c.length, c.steps), c.untilNext, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Player, ProgressStepsCases,
    ::testing::Values(
        // 158 s on a bar of 400 steps: a step every 0.395 s, sooner than the seconds.
        ProgressCase{"LongRecordingStepsBeforeTheSecond", 10.0f, 158, 400, 25.0f / 400, 0.27},
        // 10 s on 400 steps: 0.025 s a step.
        ProgressCase{"ShortRecordingStepsOften", 1.01f, 10, 400, 40.0f / 400, 0.015},
        // An hour on 400 steps: the second comes before the step.
        ProgressCase{"HourLongRecordingWaitsForTheSecond", 100.25f, 3600, 400, 11.0f / 400, 0.75},
        ProgressCase{"AtTheStart", 0, 158, 400, 0, 0.395},
        ProgressCase{"PastTheEndIsFull", 170, 158, 400, 1, 0.245},
        ProgressCase{"UnknownLengthShowsNothingAndWaitsForTheSecond", 2.5f, 0, 400, 0, 0.5},
        ProgressCase{"NoStepsMeansOneStepAndTheSeconds", 79, 158, 0, 0, 1}),
    CaseName{});

} // namespace
