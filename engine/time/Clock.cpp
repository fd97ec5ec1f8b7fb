/*
 * Answers the current instant and converts between instants and local calendar values. A fixed
 * instant wins over an injected source, and the system clock serves when neither is set.
 * Conversions go through the C library, so they follow the TZ setting that the zone switch last
 * put in the process environment.
 */
#include "engine/time/Clock.h"

#include "engine/core/StateResets.h"

#include <cstdlib>
#include <ctime>
#include <optional>

namespace engine {
namespace {

// The clock and the zone put themselves back to the system's once used.
void KeepForReset()
{
    // One reset covers both slots, since setting an empty source also drops the fixed instant.
    static KeptReset clock;
    clock.Keep([] { Clock::SetSource({}); });
}

Clock::Source& SourceSlot()
{
    static Clock::Source source;
    KeepForReset();
    return source;
}

std::optional<Clock::TimePoint>& FixedSlot()
{
    static std::optional<Clock::TimePoint> fixed;
    KeepForReset();
    return fixed;
}

std::string& ZoneName()
{
    static std::string name;
    static KeptReset zone;
    zone.Keep([] { TimeZone::Use(""); });
    return name;
}

std::optional<std::string>& OriginalTz()
{
    static std::optional<std::string> original;
    return original;
}

} // namespace

Clock::TimePoint Clock::Now()
{
    if (FixedSlot())
        return *FixedSlot();
    if (SourceSlot())
        return SourceSlot()();
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::int64_t Clock::NowUnixSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

LocalDateTime Clock::LocalNow() { return TimeZone::ToLocal(Now()); }

void Clock::SetSource(Source source)
{
    // Now prefers a fixed instant, which would hide the new source.
    FixedSlot().reset();
    SourceSlot() = std::move(source);
}

void Clock::SetFixed(TimePoint at) { FixedSlot() = at; }

void Clock::Advance(std::chrono::milliseconds by)
{
    if (FixedSlot())
        *FixedSlot() += by;
}

long TimeZone::OffsetSeconds(std::int64_t unixSeconds)
{
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

LocalDateTime TimeZone::ToLocal(Clock::TimePoint at)
{
    auto ms = at.time_since_epoch().count();
    // Rounds down, not towards zero, so the milliseconds stay in 0..999 before 1970: -1 ms gives
    // second -1, and -1 + 1000 leaves 999 ms.
    std::int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms - seconds * 1000)};
}

std::int64_t TimeZone::FromLocal(const LocalDateTime& local)
{
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    // Lets mktime decide whether summer time applies. It also normalises the fields, so January 32
    // becomes February 1; LocalDayWatch relies on this for the next midnight.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

void TimeZone::Use(const std::string& zoneName)
{
    // The C library reads the zone from TZ; main thread only, as all app code.
    if (!OriginalTz()) {
        // Taken only on the first call, before TZ is overwritten; later the variable may hold a
        // zone set here.
        const char* tz = std::getenv("TZ");
        OriginalTz() = tz ? std::string(tz) : std::string();
    }
    ZoneName() = zoneName;
    if (!zoneName.empty())
        setenv("TZ", zoneName.c_str(), 1);
    else if (OriginalTz()->empty())
        unsetenv("TZ");
    else
        setenv("TZ", OriginalTz()->c_str(), 1);
    // localtime_r need not reread TZ by itself.
    tzset();
}

const std::string& TimeZone::Current() { return ZoneName(); }

} // namespace engine
