// What a countdown shows: wall-clock time left between two local date-times,
// the hours in full, fractions of a second dropped, nothing below zero.
#include "app/screens/pray/Countdown.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Checks two static calculations with tables of named cases. Countdown::Left subtracts two local
// date-times into milliseconds and may go below zero; Countdown::Text turns milliseconds into the
// shown text and is where a negative value becomes zeros.
struct TextCase {
    const char* name;
    std::int64_t milliseconds;
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextCase.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class CountdownTextTest : public ::testing::TestWithParam<TextCase> {};

constexpr std::int64_t Hour = 3600 * 1000;

// The last row is 2147483647 s: 596523 hours take 2147482800 s, and the 847 s left are 14 min 7 s.
// Its 64-bit operand keeps the product with 1000 from overflowing an int.
const TextCase textCases[] = {
    {"NothingLeft", 0, "00:00:00"},
    {"PastTheEnd", -5000, "00:00:00"},
    {"UnderASecondIsDropped", 999, "00:00:00"},
    {"FractionsAreDropped", 59'999, "00:00:59"},
    {"OneMinute", 60'000, "00:01:00"},
    {"OneHour", Hour, "01:00:00"},
    {"AnHourAndFortyMinutes", Hour + 40 * 60'000, "01:40:00"},
    {"AFullDay", 24 * Hour, "24:00:00"},
    {"TwentyFiveHoursShowTheirHours", 25 * Hour, "25:00:00"},
    {"AHundredHoursTakeThreeDigits", 100 * Hour + 1000, "100:00:01"},
    {"UpToTheLastStamp", std::int64_t{2147483647} * 1000, "596523:14:07"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CountdownTextTest, ::testing::ValuesIn(textCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST_P(CountdownTextTest, ShowsHoursMinutesAndSeconds)
{
    EXPECT_EQ(Countdown::Text(GetParam().milliseconds), GetParam().shown);
}

struct LeftCase {
    const char* name;
    engine::LocalDateTime now;
    engine::LocalDateTime end;
    std::int64_t milliseconds;
};

void PrintTo(const LeftCase& c, std::ostream* os) { *os << c.name; }

class CountdownLeftTest : public ::testing::TestWithParam<LeftCase> {};

// Fields run from year down to millisecond. With now 250 ms past the hour, 3600000 - 250 = 3599750
// are left; the leap row crosses 29 February 2028, so it counts two days.
const LeftCase leftCases[] = {
    {"WithinAnHour", {2026, 5, 1, 10, 0, 0, 0}, {2026, 5, 1, 10, 59, 30, 0}, 3570'000},
    {"TheMillisecondsOfNowCount", {2026, 5, 1, 10, 0, 0, 250}, {2026, 5, 1, 11, 0, 0, 0}, 3599'750},
    {"OverMidnight", {2026, 5, 1, 23, 30, 0, 0}, {2026, 5, 2, 0, 30, 0, 0}, 3600'000},
    {"OverTheEndOfAYear", {2026, 12, 31, 23, 59, 0, 0}, {2027, 1, 1, 0, 1, 0, 0}, 120'000},
    {"OverALeapDay", {2028, 2, 28, 12, 0, 0, 0}, {2028, 3, 1, 12, 0, 0, 0}, 48 * 3600'000LL},
    {"AnEndInThePast", {2026, 5, 1, 10, 0, 0, 0}, {2026, 5, 1, 9, 0, 0, 0}, -3600'000},
};

INSTANTIATE_TEST_SUITE_P(Cases, CountdownLeftTest, ::testing::ValuesIn(leftCases),
                         [](const ::testing::TestParamInfo<LeftCase>& info) { return std::string(info.param.name); });

TEST_P(CountdownLeftTest, CountsOnTheWallClock)
{
    EXPECT_EQ(Countdown::Left(GetParam().now, GetParam().end), GetParam().milliseconds);
}

} // namespace
