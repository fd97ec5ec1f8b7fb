#pragma once
// One local calendar day of merit, as the history keeps it: the merit of
// strikes, of automatic strikes and of grants, each counted apart. A day is
// numbered by the days from 1970-01-01 on the calendar (not an instant), so
// the next day is the number plus one across any month or year end.
#include "engine/time/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct MeritDay {
    int day = 0;                 // calendar days since 1970-01-01
    std::int64_t strikes = 0;    // merit of strikes on the fish
    std::int64_t automatic = 0;  // merit of automatic strikes
    std::int64_t granted = 0;    // merit granted at once (a rewarded video)

    std::int64_t Merit() const { return strikes + automatic + granted; }
    bool operator==(const MeritDay&) const = default;

    // The day number of a local date.
    static int DayOf(const engine::LocalDateTime& local);
    static int DayOf(int year, int month, int dayOfMonth);
    // "YYYY-MM-DD".
    static std::string DateText(int day);
    // The day of a "YYYY-MM-DD" text, or none.
    static std::optional<int> ParseDate(std::string_view text);
    // 0 for Monday .. 6 for Sunday.
    static int Weekday(int day);
    // The local calendar values of a day (time of day 00:00).
    static engine::LocalDateTime DateOf(int day);
};
