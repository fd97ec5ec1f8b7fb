// Streaks and the best day: runs of days in a row across month and year ends,
// broken by a day without merit, and the current one still standing on a day
// not yet struck.
#include "app/screens/history/HistoryStats.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A run includes its first day: 29 January with length 6 ends on 3 February.
struct Run {
    int year, month, day; // the first day
    int length;           // days in a row with merit
};

// The current streak depends on today, the longest only on the runs, so the same runs can appear
// with different days as today.
struct StreakCase {
    const char* name;
    std::vector<Run> runs;
    engine::LocalDateTime today;
    int current;
    int longest;
};

// Adds the offset to the day number, not to the day of the month, so a run crosses month and year
// ends by itself: 27 February 2028 with length 4 gives the 27th, 28th, 29th and 1 March. Merit
// starts at 10, so no day made here counts as empty.
std::map<int, MeritDay> DaysOf(const std::vector<Run>& runs)
{
    std::map<int, MeritDay> days;
    for (const Run& run : runs)
        for (int offset = 0; offset < run.length; ++offset) {
            const int day = MeritDay::DayOf(run.year, run.month, run.day) + offset;
            days[day] = MeritDay{day, 10 + offset, 0, 0};
        }
    return days;
}

class HistoryStreaks : public ::testing::TestWithParam<StreakCase> {};

TEST_P(HistoryStreaks, CountDaysInARow)
{
    const StreakCase& c = GetParam();
    const HistoryStats stats = HistoryStats::Of(DaysOf(c.runs), MeritDay::DayOf(c.today));
    EXPECT_EQ(stats.currentStreak, c.current);
    EXPECT_EQ(stats.longestStreak, c.longest);
}

// The run from 28 December with length 8 ends on 4 January. It is tried with three days as today:
// on the 4th it is current, on the 5th it still stands because that day may yet be struck, and on
// the 6th the whole empty 5th has ended it, leaving 0 current and 8 longest.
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

TEST(HistoryStats, ARowWithoutMeritBreaksTheStreakToo)
{
    auto days = DaysOf({{2026, 5, 1, 5}});
    // Emptying the 3rd splits the run of 1 to 5 May into the 1st and 2nd and the 4th and 5th, so
    // both streaks are 2. A row being present is not enough; it needs merit.
    days[MeritDay::DayOf(2026, 5, 3)] = MeritDay{MeritDay::DayOf(2026, 5, 3)}; // a row left at 0
    const HistoryStats stats = HistoryStats::Of(days, MeritDay::DayOf(2026, 5, 5));
    EXPECT_EQ(stats.currentStreak, 2);
    EXPECT_EQ(stats.longestStreak, 2);
}

TEST(HistoryStats, TheBestDayIsTheMostMeritTheEarliestOfEquals)
{
    std::map<int, MeritDay> days;
    const int first = MeritDay::DayOf(2026, 3, 1);
    // The first three days are each worth 1005, made up differently: 5 + 1000, 805 + 200, and
    // strikes alone. All three kinds count alike, so only the date can settle the tie.
    days[first] = {first, 5, 0, 1000};
    days[first + 9] = {first + 9, 805, 200, 0};
    days[first + 20] = {first + 20, 1005, 0, 0};
    days[first + 30] = {first + 30, 2, 0, 0};
    const HistoryStats stats = HistoryStats::Of(days, first + 30);
    ASSERT_TRUE(stats.bestDay);
    EXPECT_EQ(stats.bestDay->day, first);
    EXPECT_EQ(stats.bestDay->Merit(), 1005);
    // With no days there is no best day at all, rather than one with a merit of 0.
    EXPECT_FALSE(HistoryStats::Of({}, first).bestDay);
}
