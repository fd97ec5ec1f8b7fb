// The history left open over the local midnight moves on by itself: the new
// date is today, yesterday's bar moves one back, and a day the user chose
// stays chosen.
#include "app/screens/history/HistoryScreenFixture.h"

namespace {

class HistoryPanelMidnightTest : public HistoryScreenFixture {
protected:
    // Two seconds before the new year, so that the three seconds of PassMidnight end at 00:00:01
    // on 2027-01-01.
    static inline const engine::LocalDateTime LastSeconds{2026, 12, 31, 23, 59, 58};

    void BeforeBoot() override
    {
        // The base goes first: it sets the time zone that FromLocal needs, writes the stored days,
        // and fixes the clock at its own time. Called last, it would put the clock back to 24
        // December.
        HistoryScreenFixture::BeforeBoot();
        engine::Clock::SetFixed(engine::Clock::TimePoint(std::chrono::seconds(engine::TimeZone::FromLocal(LastSeconds))));
    }
    std::vector<MeritDay> StoredDays() const override { return {{MeritDay::DayOf(2026, 12, 30), 7, 0, 0}}; }

    // Past midnight, and one frame for the screens to see it.
    void PassMidnight()
    {
        engine::Clock::Advance(std::chrono::seconds(3));
        Frame();
    }
};

} // namespace

TEST_F(HistoryPanelMidnightTest, TodayBecomesTheNewDayAndYesterdaysBarMovesBack)
{
    Strike();
    Strike();
    OpenHistory();
    ASSERT_EQ(HistoryText("Sheet/DayDetail"), "2026-12-31（今日）　功德 2\n敲击 2 · 自动 0 · 奖励 0");
    // The stored 30 December and the strikes of the 31st make two days in a row.
    ASSERT_EQ(HistoryText("Sheet/StreakValue"), "2");

    PassMidnight();
    EXPECT_EQ(HistoryText("Sheet/DayDetail"), "2027-01-01（今日）\n这一天没有功德");
    EXPECT_EQ(BarFill(HistoryPanel::BarDays - 1), 0) << "nothing struck on the new day";
    // Bars are measured against the fullest day shown, here the 7 of 30 December: 2 of 7 for the
    // 31st, and a full bar for the 30th.
    EXPECT_FLOAT_EQ(BarFill(HistoryPanel::BarDays - 2), 2.0f / 7) << "yesterday's two strikes, one bar back";
    EXPECT_FLOAT_EQ(BarFill(HistoryPanel::BarDays - 3), 1) << "the day before with its 7, one bar back too";
    // Thirty bars end on 1 January, so the first stands 29 days earlier, on 3 December.
    EXPECT_EQ(HistoryText("Sheet/FirstBarDate"), "12月3日");
    EXPECT_EQ(HistoryText("Sheet/YearValue"), "2027年");
    EXPECT_EQ(HistoryText("Sheet/StreakValue"), "2") << "the streak stands until the new day is struck";
    EXPECT_EQ(TextOf("Top/DayValue"), "0") << "the main screen behind moved on too";
    EXPECT_EQ(TextOf("Top/TotalValue"), "2");
    EXPECT_TRUE(ErrorsSinceBoot().empty());
}

TEST_F(HistoryPanelMidnightTest, ADayTheUserChoseStaysChosen)
{
    OpenHistory();
    // Bar29 is today, the 31st, so Bar28 is 30 December; after midnight the same day is Bar27.
    Tap("Sheet/Bars/Bar28");
    ASSERT_EQ(History()->SelectedDay(), MeritDay::DayOf(2026, 12, 30));

    PassMidnight();
    EXPECT_EQ(History()->SelectedDay(), MeritDay::DayOf(2026, 12, 30));
    EXPECT_EQ(HistoryText("Sheet/DayDetail"), "2026-12-30　功德 7\n敲击 7 · 自动 0 · 奖励 0");
    EXPECT_EQ(History()->ShownYear(), 2026) << "the calendar stays on the chosen day's year";
    EXPECT_FLOAT_EQ(BarFill(HistoryPanel::BarDays - 3), 1) << "its bar, one back";
}

// The date changes while the panel is closed, so reopening has to take the new day and not keep
// what it showed before.
TEST_F(HistoryPanelMidnightTest, AClosedHistoryOpensOnTheNewDay)
{
    OpenHistory();
    Tap("Sheet/CloseBtn");
    PassMidnight();
    OpenHistory();
    EXPECT_EQ(HistoryText("Sheet/DayDetail"), "2027-01-01（今日）\n这一天没有功德");
}
