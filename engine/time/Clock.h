#pragma once
// The calendar clock and the local time zone. Both are the system's unless a test
// injects others, so a test can stand on 2026-12-31 23:59 in any zone.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;      // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;
};

class Clock {
public:
    // Milliseconds: the calendar reaches the year 9999 (nanoseconds end in 2262).
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;
    using Source = std::function<TimePoint()>;

    static TimePoint Now();
    // Seconds since 1970-01-01 00:00 UTC.
    static std::int64_t NowUnixSeconds();
    // The current local date and time in the current time zone.
    static LocalDateTime LocalNow();

    static void SetSource(Source source);   // empty: the system clock
    static void SetFixed(TimePoint at);
    static void Advance(std::chrono::milliseconds by); // only for a fixed clock
};

class TimeZone {
public:
    // Offset of local time from UTC at the given instant, in seconds (east positive).
    static long OffsetSeconds(std::int64_t unixSeconds);
    static LocalDateTime ToLocal(Clock::TimePoint at);
    // Local calendar values to an instant, as the zone's rules read them.
    static std::int64_t FromLocal(const LocalDateTime& local);

    // An IANA zone name ("Europe/Berlin"); empty: the system zone.
    static void Use(const std::string& zoneName);
    static const std::string& Current();
};

} // namespace engine
