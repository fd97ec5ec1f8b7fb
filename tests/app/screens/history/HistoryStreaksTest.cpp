// Streaks: runs of days in a row across month and year ends, broken by a day
// without merit, and the current one still standing on a day not yet struck.
#include "app/screens/history/HistoryStats.h"
#include "app/screens/history/MeritRuns.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct StreakCase {
    const char* name;
    std::vector<MeritRun> runs;
    engine::LocalDateTime today;
    int current;
    int longest;
};

class HistoryStreaks : public ::testing::TestWithParam<StreakCase> {};

TEST_P(HistoryStreaks, CountDaysInARow)
{
    const StreakCase& c = GetParam();
    const HistoryStats stats = HistoryStats::Of(DaysOf(c.runs), MeritDay::DayOf(c.today));
    EXPECT_EQ(stats.currentStreak, c.current);
    EXPECT_EQ(stats.longestStreak, c.longest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryStreaks,
    ::testing::Values(
        StreakCase{"NoDaysAtAll", {}, {2026, 5, 5}, 0, 0},
        StreakCase{"AcrossAMonthEnd", {{2026, 1, 29, 6}}, {2026, 2, 3}, 6, 6},
        StreakCase{"AcrossTheEndOfFebruaryInALeapYear", {{2028, 2, 27, 4}}, {2028, 3, 1}, 4, 4},
        StreakCase{"AcrossAYearEnd", {{2026, 12, 28, 8}}, {2027, 1, 4}, 8, 8},
        StreakCase{"StillStandingWhenTodayIsNotYetStruck", {{2026, 12, 28, 8}}, {2027, 1, 5}, 8, 8},
        StreakCase{"BrokenByAWholeDayWithoutMerit", {{2026, 12, 28, 8}}, {2027, 1, 6}, 0, 8},
        StreakCase{"ADayMissedStartsAFreshRun", {{2026, 4, 1, 12}, {2026, 4, 14, 3}}, {2026, 4, 16}, 3, 12},
        StreakCase{"TheLongestLaterThanTheFirst", {{2026, 4, 1, 2}, {2026, 4, 4, 20}, {2026, 4, 30, 1}}, {2026, 4, 30}, 1, 20}),
    CaseName());

} // namespace
