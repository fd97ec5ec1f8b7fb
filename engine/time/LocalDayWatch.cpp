#include "engine/time/LocalDayWatch.h"

#include <algorithm>
#include <chrono>
#include <tuple>

namespace engine {
namespace {

Clock::TimePoint StartOf(const LocalDateTime& date, int daysLater)
{
    LocalDateTime midnight;
    midnight.year = date.year, midnight.month = date.month, midnight.day = date.day + daysLater;
    return Clock::TimePoint(std::chrono::seconds(TimeZone::FromLocal(midnight)));
}

bool SameDate(const LocalDateTime& a, const LocalDateTime& b)
{
    return std::tie(a.year, a.month, a.day) == std::tie(b.year, b.month, b.day);
}

} // namespace

LocalDayWatch::LocalDayWatch()
{
    TakeBounds();
    midnightNeed = ScopedFrameNeed([this] { return FrameNeed::In(SecondsToMidnight()); });
}

bool LocalDayWatch::Changed()
{
    const Clock::TimePoint now = Clock::Now();
    if (now >= dayStart && now < nextStart)
        return false;
    const LocalDateTime before = date;
    TakeBounds();
    return !SameDate(before, date);
}

double LocalDayWatch::SecondsToMidnight() const
{
    return std::chrono::duration<double>(nextStart - Clock::Now()).count();
}

void LocalDayWatch::TakeBounds()
{
    const Clock::TimePoint now = Clock::Now();
    date = TimeZone::ToLocal(now);
    // Where a zone's clocks jump at midnight the day's bounds may fall oddly;
    // the bounds always hold the instant they were taken at, so the calendar
    // is read again only once they are passed.
    dayStart = std::min(StartOf(date, 0), now);
    nextStart = std::max(StartOf(date, 1), now + std::chrono::seconds(1));
}

} // namespace engine
