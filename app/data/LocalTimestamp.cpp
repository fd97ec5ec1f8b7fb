#include "app/data/LocalTimestamp.h"

#include <chrono>
#include <ctime>

std::int64_t LocalTimestamp::Now()
{
    using namespace std::chrono;
    const auto now = engine::Clock::Now();
    const std::int64_t unixMs = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const std::int64_t unixSeconds = unixMs >= 0 ? unixMs / 1000 : -((-unixMs + 999) / 1000);
    const std::int64_t wallShift = engine::TimeZone::OffsetSeconds(unixSeconds) - engine::TimeZone::OffsetSeconds(0);
    // Integer division truncates toward zero, as the stamp's definition asks.
    return (unixMs + wallShift * 1000) / 1000;
}

engine::LocalDateTime LocalTimestamp::ToLocal(std::int64_t timestamp)
{
    // The local epoch's wall clock plus the stamp, read as a calendar date.
    const std::time_t wall = static_cast<std::time_t>(timestamp + engine::TimeZone::OffsetSeconds(0));
    std::tm civil{};
    gmtime_r(&wall, &civil);
    return {civil.tm_year + 1900, civil.tm_mon + 1, civil.tm_mday, civil.tm_hour, civil.tm_min, civil.tm_sec, 0};
}
