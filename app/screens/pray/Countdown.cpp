/*
 * Reduces two local date-times to a signed span in milliseconds, then turns that span into clock
 * text or a ring's fill.
 */
#include "app/screens/pray/Countdown.h"

#include <chrono>
#include <cstdio>

namespace {

// Wall-clock milliseconds since 1970-01-01 00:00 of the same calendar: both
// ends are local values, so no zone rule enters the difference.
std::int64_t WallMilliseconds(const engine::LocalDateTime& local)
{
    using namespace std::chrono;
    const sys_days day = year_month_day{year{local.year}, month{unsigned(local.month)}, std::chrono::day{unsigned(local.day)}};
    const std::int64_t seconds = std::int64_t{day.time_since_epoch().count()} * 86400 + local.hour * 3600 + local.minute * 60 + local.second;
    return seconds * 1000 + local.millisecond;
}

} // namespace

std::int64_t Countdown::Left(const engine::LocalDateTime& now, const engine::LocalDateTime& end)
{
    return WallMilliseconds(end) - WallMilliseconds(now);
}

std::string Countdown::Text(std::int64_t milliseconds)
{
    // Cutting to whole seconds means 1999 ms reads 00:00:01 and the last 999 ms read 00:00:00. A
    // span of 90,061,000 ms is 90,061 s, which reads 25:01:01.
    const std::int64_t seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

float Countdown::HourShare(std::int64_t milliseconds)
{
    constexpr std::int64_t Hour = 3600 * 1000;
    // Both ends are clamped before the division, so the result stays within 0..1: 1,800,000 ms
    // gives 0.5.
    return milliseconds <= 0 ? 0.0f : milliseconds >= Hour ? 1.0f : float(double(milliseconds) / double(Hour));
}
