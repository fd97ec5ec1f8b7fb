#pragma once
// What an offering's countdown shows: the wall-clock time between two local
// date-times (the end times come back from the record as local date-times,
// LocalTimestamp), written as hours, minutes and seconds. The hours are shown
// in full, since offerings stack far beyond a day: 25 hours left read
// 25:00:00. Fractions of a second are dropped.
#include "engine/time/Clock.h"

#include <cstdint>
#include <string>

class Countdown {
public:
    // Milliseconds from `now` to `end` on the wall clock; negative once `end` is past.
    static std::int64_t Left(const engine::LocalDateTime& now, const engine::LocalDateTime& end);
    // "hh:mm:ss" of a span, the hours in at least two digits; "00:00:00" when nothing is left.
    static std::string Text(std::int64_t milliseconds);
    // The share of an hour still to burn, 0..1: the ring round a burning
    // offering is whole for an hour or more and closes as the last hour goes.
    static float HourShare(std::int64_t milliseconds);
};
