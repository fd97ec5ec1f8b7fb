// The share of the last hour an offering still has to burn.
#include "support/CaseNames.h"

#include "app/screens/pray/Countdown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct ShareCase {
    std::string name;
    // Time left to burn; negative once the end has passed.
    std::int64_t milliseconds;
    // Expected result, from 0 to 1.
    float share;
};

class HourShares : public ::testing::TestWithParam<ShareCase> {};

} // namespace

TEST_P(HourShares, OfTheLastHour)
{
    EXPECT_FLOAT_EQ(Countdown::HourShare(GetParam().milliseconds), GetParam().share);
}

// Covers both limits and the slope between: 900,000 of 3,600,000 ms gives 0.25, a time already
// past stays at 0, and a day, 24 times the hour, still gives 1.
INSTANTIATE_TEST_SUITE_P(Shares, HourShares,
                         ::testing::Values(ShareCase{"Past", -5000, 0}, ShareCase{"Nothing", 0, 0},
                                           ShareCase{"AQuarter", 15 * 60 * 1000, 0.25f},
                                           ShareCase{"AnHour", 60 * 60 * 1000, 1},
                                           ShareCase{"ADay", 24 * 60 * 60 * 1000, 1}),
                         CaseName());
