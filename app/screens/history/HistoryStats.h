#pragma once
// What the history screen says about the days: streaks of days in a row with
// merit, and the best day. A day counts when its merit is above 0. The
// current streak still stands on a day without merit yet (it ends yesterday
// then); it is broken by a whole day without merit.
#include "app/data/MeritDay.h"

#include <map>
#include <optional>

struct HistoryStats {
    int currentStreak = 0;            // days in a row up to today (or yesterday)
    int longestStreak = 0;            // the longest run of days in a row ever
    std::optional<MeritDay> bestDay;  // the day of the most merit (the earliest of equals)

    static HistoryStats Of(const std::map<int, MeritDay>& days, int today);
};
