// The main screen left open across midnight: at midnight the day's count
// shows the new day without a strike, the total goes on, and the first strike
// of the new day counts from there.
#include "app/screens/main/MainScreenFixture.h"

#include "engine/time/Clock.h"

#include <chrono>

namespace {

class MainPanelMidnightTest : public MainScreenFixture {
protected:
    // After the fixture's reset, which puts the clock and zone back afterwards.
    void BeforeBoot() override
    {
        engine::TimeZone::Use("Asia/Shanghai");
        StandOn({2026, 5, 5, 23, 59, 58});
    }
    static void StandOn(const engine::LocalDateTime& local)
    {
        engine::Clock::SetFixed(engine::Clock::TimePoint(std::chrono::seconds(engine::TimeZone::FromLocal(local))));
    }
};

} // namespace

TEST_F(MainPanelMidnightTest, TheFirstStrikeAfterMidnightStartsTheDayCountAfresh)
{
    UserDataManager::Instance().UpdateLastTimestamp(); // as the loading screen does
    Strike();
    Strike();
    EXPECT_EQ(DayShown(), "2");

    StandOn({2026, 5, 6, 0, 0, 23});
    Strike();
    EXPECT_EQ(DayShown(), "1");
    EXPECT_EQ(TotalShown(), "3");
    Strike();
    EXPECT_EQ(DayShown(), "2");
    EXPECT_EQ(TotalShown(), "4");
}

TEST_F(MainPanelMidnightTest, AtMidnightTheDayCountTurnsToTheNewDayWithoutAStrike)
{
    UserDataManager::Instance().UpdateLastTimestamp();
    Strike();
    Strike();
    ASSERT_EQ(DayShown(), "2");

    engine::Clock::Advance(std::chrono::milliseconds(1500));
    Frame();
    EXPECT_EQ(DayShown(), "2") << "still the old day";
    engine::Clock::Advance(std::chrono::milliseconds(600));
    Frame();
    EXPECT_EQ(DayShown(), "0");
    EXPECT_EQ(TotalShown(), "2");
    EXPECT_EQ(UserDataManager::Instance().DayValue(), 0);
    Strike();
    EXPECT_EQ(DayShown(), "1");
    EXPECT_EQ(TotalShown(), "3");
}

TEST_F(MainPanelMidnightTest, AClockSetBackADayKeepsTheDayCount)
{
    UserDataManager::Instance().UpdateLastTimestamp();
    Strike();
    StandOn({2026, 5, 4, 12, 0, 0});
    Frame();
    EXPECT_EQ(DayShown(), "1") << "an earlier date is no new day";
}
