/*
 * Checks the text GetTimeStr makes from a number of seconds: two digits each for hours, minutes
 * and seconds.
 */
#include "app/screens/scripture/ConfucianPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TimeCase {
    const char* name;
    float seconds;
    const char* shown;
};

class GetTimeStr : public ::testing::TestWithParam<TimeCase> {};

TEST_P(GetTimeStr, ShowsHoursMinutesAndWholeSeconds)
{
    EXPECT_EQ(ConfucianPanel::GetTimeStr(GetParam().seconds), GetParam().shown);
}

// 725 is 12 * 60 + 5, and 7261 is 2 * 3600 + 60 + 1; fractions are cut, not rounded.
INSTANTIATE_TEST_SUITE_P(
    Times, GetTimeStr,
    ::testing::Values(TimeCase{"TwelveMinutesFive", 725, "00:12:05"}, TimeCase{"FractionsDropped", 59.6f, "00:00:59"},
                      TimeCase{"Zero", 0, "00:00:00"}, TimeCase{"Hours", 2 * 3600 + 61, "02:01:01"},
                      TimeCase{"NegativeReadsZero", -3, "00:00:00"}),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

} // namespace
