// The best day, and a stored day left without merit breaking a streak.
#include "app/screens/history/HistoryStats.h"
#include "app/screens/history/MeritRuns.h"

#include <gtest/gtest.h>

TEST(HistoryStats, ARowWithoutMeritBreaksTheStreakToo)
{
    // A run of five days from 1 May. Emptying the 3rd leaves 1–2 and 4–5 May, so both streaks are
    // 2 although all five days have a row.
    auto days = DaysOf({{2026, 5, 1, 5}});
    days[MeritDay::DayOf(2026, 5, 3)] = MeritDay{MeritDay::DayOf(2026, 5, 3)}; // a row left at 0
    const HistoryStats stats = HistoryStats::Of(days, MeritDay::DayOf(2026, 5, 5));
    EXPECT_EQ(stats.currentStreak, 2);
    EXPECT_EQ(stats.longestStreak, 2);
}

TEST(HistoryStats, TheBestDayIsTheMostMeritTheEarliestOfEquals)
{
    std::map<int, MeritDay> days;
    const int first = MeritDay::DayOf(2026, 3, 1);
    // Three days tie at 1005: 5 + 1000, 805 + 200, and 1005 strikes alone. The first must win,
    // also over the later ones with more strikes.
    days[first] = {first, 5, 0, 1000};
    days[first + 9] = {first + 9, 805, 200, 0};
    days[first + 20] = {first + 20, 1005, 0, 0};
    days[first + 30] = {first + 30, 2, 0, 0};
    const HistoryStats stats = HistoryStats::Of(days, first + 30);
    ASSERT_TRUE(stats.bestDay);
    EXPECT_EQ(stats.bestDay->day, first);
    EXPECT_EQ(stats.bestDay->Merit(), 1005);
    // Without days there is no best day at all, not one with merit 0.
    EXPECT_FALSE(HistoryStats::Of({}, first).bestDay);
}
