/*
 * Finds the longest streak and the best day in one ascending pass over the day map, then counts
 * back from today for the current streak.
 */
#include "app/screens/history/HistoryStats.h"

namespace {

bool Counts(const std::map<int, MeritDay>& days, int day)
{
    auto found = days.find(day);
    return found != days.end() && found->second.Merit() > 0;
}

} // namespace

HistoryStats HistoryStats::Of(const std::map<int, MeritDay>& days, int today)
{
    HistoryStats stats;
    int run = 0, previous = 0;
    for (const auto& [number, day] : days) {
        if (day.Merit() <= 0) {
            run = 0;
            continue;
        }
        // A gap in the day numbers restarts the run at 1: days 5, 6 and 8 give runs of 1, 2 and 1.
        run = run > 0 && number == previous + 1 ? run + 1 : 1;
        previous = number;
        if (run > stats.longestStreak)
            stats.longestStreak = run;
        if (!stats.bestDay || day.Merit() > stats.bestDay->Merit())
            stats.bestDay = day;
    }
    // With no merit today the count starts at yesterday; with none there either, it stays 0.
    int from = Counts(days, today) ? today : today - 1;
    while (Counts(days, from)) {
        ++stats.currentStreak;
        --from;
    }
    return stats;
}
