/*
 * Converts between day numbers, calendar dates and text by way of sys_days, with no time zone
 * involved. DayOf and Civil are inverses for valid dates, and the other conversions build on them.
 */
#include "app/data/MeritDay.h"

#include <chrono>
#include <cstdio>

namespace {

using namespace std::chrono;

year_month_day Civil(int day) { return year_month_day{sys_days{days{day}}}; }

year_month_day Date(int year, int month, int dayOfMonth)
{
    return year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{unsigned(dayOfMonth)}};
}

} // namespace

int MeritDay::DayOf(const engine::LocalDateTime& local) { return DayOf(local.year, local.month, local.day); }

int MeritDay::DayOf(int year, int month, int dayOfMonth)
{
    return int(sys_days{Date(year, month, dayOfMonth)}.time_since_epoch().count());
}

std::string MeritDay::DateText(int day)
{
    const year_month_day date = Civil(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    return text;
}

std::optional<int> MeritDay::ParseDate(std::string_view text)
{
    int year = 0, month = 0, dayOfMonth = 0;
    char tail = 0;
    const std::string copy(text);
    // The fourth conversion must stay unfilled: "2024-05-1x" has the right length and dashes, but
    // fills the tail with x and is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-'
        || std::sscanf(copy.c_str(), "%4d-%2d-%2d%c", &year, &month, &dayOfMonth, &tail) != 3)
        return std::nullopt;
    // The sign checks come before Date, which casts to unsigned; ok() then refuses dates such as
    // 2023-02-29.
    if (month < 1 || dayOfMonth < 1 || !Date(year, month, dayOfMonth).ok())
        return std::nullopt;
    return DayOf(year, month, dayOfMonth);
}

// ISO numbers run from 1 for Monday to 7 for Sunday; day 0, a Thursday, gives 4 - 1 = 3.
int MeritDay::Weekday(int day) { return int(weekday{sys_days{days{day}}}.iso_encoding()) - 1; }

engine::LocalDateTime MeritDay::DateOf(int day)
{
    const year_month_day date = Civil(day);
    engine::LocalDateTime local;
    local.year = int(date.year());
    local.month = int(unsigned(date.month()));
    local.day = int(unsigned(date.day()));
    return local;
}
