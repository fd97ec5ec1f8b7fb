// The day rule while the app runs on past midnight, or the clock is turned back.
#include "app/data/StoreFixture.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace {

struct MidnightCase {
    const char* name;
    engine::LocalDateTime started;   // the start's day rule ran here; three strikes follow
    engine::LocalDateTime struckAt;  // one more strike, the app still open
    std::int64_t dayAfter;
};

void PrintTo(const MidnightCase& c, std::ostream* out) { *out << c.name; }

class DayRuleWhileRunning : public StoreFixture, public ::testing::WithParamInterface<MidnightCase> {};

TEST_P(DayRuleWhileRunning, TheFirstStrikeOfANewDayStartsTheDayAfresh)
{
    const MidnightCase& c = GetParam();
    StandOn(c.started);
    Manager().UpdateLastTimestamp();
    Strike(3);
    StandOn(c.struckAt);
    Strike(1);
    EXPECT_EQ(Manager().DayValue(), c.dayAfter);
    EXPECT_EQ(Manager().TotalValue(), 4);

    Restart();
    Manager().UpdateLastTimestamp(); // the next start on the same day resets nothing more
    Strike(1);
    EXPECT_EQ(Manager().DayValue(), c.dayAfter + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, DayRuleWhileRunning,
    ::testing::Values(MidnightCase{"PastMidnight", {2026, 5, 5, 23, 59, 50}, {2026, 5, 6, 0, 0, 23}, 1},
                      MidnightCase{"IntoANewYear", {2026, 12, 31, 23, 59, 0}, {2027, 1, 1, 0, 1, 0}, 1},
                      MidnightCase{"LaterTheSameDay", {2026, 5, 5, 0, 0, 5}, {2026, 5, 5, 23, 59, 59}, 4},
                      MidnightCase{"ClockTurnedBackToALaterDayOfAnEarlierMonth", {2026, 3, 15, 12, 0, 0}, {2026, 2, 20, 12, 0, 0}, 4},
                      MidnightCase{"ClockTurnedBackAYear", {2027, 1, 3, 12, 0, 0}, {2026, 12, 2, 12, 0, 0}, 4},
                      MidnightCase{"ClockTurnedBackWithinTheMonth", {2026, 3, 15, 12, 0, 0}, {2026, 3, 10, 12, 0, 0}, 4}),
    [](const ::testing::TestParamInfo<MidnightCase>& info) { return std::string(info.param.name); });

} // namespace
