// The merit history screen in the running app: opened from the day's counter
// plate or the H key, showing the streaks, bars and calendar of the stored
// days and today's strikes, a day's figures on a tap, years paged back, and
// the days exported as CSV.
#include "app/screens/history/HistoryScreenFixture.h"

#include "app/data/HistoryCsv.h"
#include "engine/storage/FileSystem.h"

namespace {

class HistoryPanelTest : public HistoryScreenFixture {
protected:
    // The key press is handed to the next frame, and Frame then runs that frame; callers can check
    // the result at once.
    void PressLetter(char letter)
    {
        InNextFrame([letter] { engine::Input::PressKey(engine::Key::Letter, letter); });
        Frame();
    }
};

class HistoryWithAStreak : public HistoryPanelTest {
protected:
    // Twelve days in a row up to yesterday, a five-day run before a gap, and
    // a day of 2025.
    std::vector<MeritDay> StoredDays() const override
    {
        // With today at 24 December, the streak covers 12 to 23 December and the shorter run 30
        // November to 4 December, which leaves 5 to 11 December empty. The list is not in date
        // order.
        std::vector<MeritDay> days = Streak(Today() - 1, 12);
        for (const MeritDay& day : Streak(Today() - 20, 5))
            days.push_back(day);
        days.push_back({MeritDay::DayOf(2025, 3, 3), 1200, 0, 1000});
        return days;
    }
};

} // namespace

TEST_F(HistoryPanelTest, TheDayPlateAndTheHKeyOpenItAndItsCrossClosesIt)
{
    OpenHistory();
    Tap("Sheet/CloseBtn");
    Seconds(0.1);
    // History() gives null for a panel that is not active, so this holds whether closing hides the
    // panel or removes it.
    EXPECT_EQ(History(), nullptr);
    PressLetter('h');
    EXPECT_NE(History(), nullptr) << "H opens it on the desktop";
    Tap("Sheet/CloseBtn");
    // Under another screen the key is that screen's: nothing opens behind it.
    PressNamed("SettingBtn");
    // The settings screen is open now, so the same key that worked above must do nothing.
    PressLetter('h');
    EXPECT_EQ(History(), nullptr);
    EXPECT_TRUE(ErrorsSinceBoot().empty());
}

TEST_F(HistoryPanelTest, TodaysStrikesAreTodaysBarAndFigures)
{
    Strike();
    Strike();
    OpenHistory();
    EXPECT_EQ(HistoryText("Sheet/StreakValue"), "1");
    EXPECT_EQ(HistoryText("Sheet/LongestValue"), "1 天");
    EXPECT_EQ(HistoryText("Sheet/BestValue"), "2");
    EXPECT_EQ(HistoryText("Sheet/DayDetail"), "2026-12-24（今日）　功德 2\n敲击 2 · 自动 0 · 奖励 0");
    // Today is the only day with merit and so sets the scale itself: its bar is full.
    EXPECT_FLOAT_EQ(BarFill(HistoryPanel::BarDays - 1), 1);
    for (int index = 0; index < HistoryPanel::BarDays - 1; ++index)
        EXPECT_EQ(BarFill(index), 0) << index;
    // 29 days before 24 December.
    EXPECT_EQ(HistoryText("Sheet/FirstBarDate"), "11月25日");
    EXPECT_EQ(HistoryText("Sheet/YearValue"), "2026年");
}

TEST_F(HistoryPanelTest, ANewUserSeesEmptyFiguresAndNoYearsToPage)
{
    OpenHistory();
    EXPECT_EQ(HistoryText("Sheet/StreakValue"), "0");
    EXPECT_EQ(HistoryText("Sheet/BestValue"), "—");
    EXPECT_EQ(HistoryText("Sheet/DayDetail"), "2026-12-24（今日）\n这一天没有功德");
    // Both buttons are hidden because no other year has merit to page to.
    EXPECT_FALSE(HistoryFind("Sheet/PrevYearBtn")->ActiveSelf());
    EXPECT_FALSE(HistoryFind("Sheet/NextYearBtn")->ActiveSelf());
}

TEST_F(HistoryWithAStreak, TheStreakStandsUntilTodayIsStruckAndThenGrows)
{
    OpenHistory();
    EXPECT_EQ(HistoryText("Sheet/StreakValue"), "12");
    EXPECT_EQ(HistoryText("Sheet/LongestValue"), "12 天");
    // The best day is the one in 2025, 1200 + 1000, far outside the bars and the current streak.
    EXPECT_EQ(HistoryText("Sheet/BestValue"), "2200");
    EXPECT_EQ(HistoryText("Sheet/BestDate"), "2025-03-03");
    EXPECT_EQ(BarFill(HistoryPanel::BarDays - 1), 0) << "nothing struck today yet";
    EXPECT_GT(BarFill(HistoryPanel::BarDays - 2), 0);
    // Thirteen days before today, 11 December: the last empty day before the streak starts on the
    // 12th.
    EXPECT_EQ(BarFill(HistoryPanel::BarDays - 14), 0) << "the gap before the streak";
    Tap("Sheet/CloseBtn");

    Strike();
    OpenHistory();
    // Today's strike joins the twelve days up to yesterday, and the current streak becomes the
    // longest as well.
    EXPECT_EQ(HistoryText("Sheet/StreakValue"), "13");
    EXPECT_EQ(HistoryText("Sheet/LongestValue"), "13 天");
}

TEST_F(HistoryWithAStreak, ATapOnABarOrASquareShowsThatDaysFigures)
{
    OpenHistory();
    // Built by the same helper as the stored days, so the expected text follows if its numbers
    // change. The last day has offset 0: 40 strikes and 180 automatic, 220 in all.
    const MeritDay yesterday = Streak(Today() - 1, 12).back();
    Tap("Sheet/Bars/Bar28");
    EXPECT_EQ(History()->SelectedDay(), Today() - 1);
    EXPECT_EQ(HistoryText("Sheet/DayDetail"), "2026-12-23　功德 " + std::to_string(yesterday.Merit()) + "\n敲击 "
                                                  + std::to_string(yesterday.strikes) + " · 自动 "
                                                  + std::to_string(yesterday.automatic) + " · 奖励 0");

    // 10 December, inside the gap: a day without a row can be chosen too, and shows the text for
    // no merit.
    const int inTheGap = Today() - 14;
    TapDay(inTheGap);
    EXPECT_EQ(History()->SelectedDay(), inTheGap);
    EXPECT_EQ(HistoryText("Sheet/DayDetail"), MeritDay::DateText(inTheGap) + "\n这一天没有功德");
    // The month names' band holds no day: the choice stays.
    TapCalendarAt({YearCalendar::Width / 2, YearCalendar::LabelBand / 2});
    // The tap fell in the middle of the band, so a tap that hits no day must not clear or move the
    // selection.
    EXPECT_EQ(History()->SelectedDay(), inTheGap);
}

TEST_F(HistoryWithAStreak, EarlierYearsArePagedBackToTheFirstWithMerit)
{
    OpenHistory();
    // The shown year is the current one, so there is nothing later to page to.
    EXPECT_FALSE(HistoryFind("Sheet/NextYearBtn")->ActiveSelf());
    Tap("Sheet/PrevYearBtn");
    EXPECT_EQ(History()->ShownYear(), 2025);
    EXPECT_EQ(HistoryText("Sheet/YearValue"), "2025年");
    EXPECT_FALSE(HistoryFind("Sheet/PrevYearBtn")->ActiveSelf()) << "no merit before 2025";
    // TapDay works out the square from the layout of the day's own year, so the calendar must
    // already show 2025 or the tap would land on another year's day.
    TapDay(MeritDay::DayOf(2025, 3, 3));
    EXPECT_EQ(HistoryText("Sheet/DayDetail"), "2025-03-03　功德 2200\n敲击 1200 · 自动 0 · 奖励 1000");
    Tap("Sheet/NextYearBtn");
    EXPECT_EQ(History()->ShownYear(), 2026);
}

TEST_F(HistoryWithAStreak, ExportWritesEveryDayAsCsvThatReadsBack)
{
    Strike();
    OpenHistory();
    Tap("Sheet/ExportBtn");
    std::string error;
    auto text = engine::FileSystem::ReadAll(HistoryPanel::ExportPath(), error);
    ASSERT_TRUE(text) << error;
    auto days = HistoryCsv::Parse(*text, error);
    ASSERT_TRUE(days) << error;
    std::vector<MeritDay> expected = StoredDays();
    // The strike above is today's row, written out with the stored ones: 12 + 5 + 1 + 1 = 19 days.
    expected.push_back({Today(), 1, 0, 0});
    // StoredDays puts the day of 2025 last, while the comparison needs the date order that the
    // export is read back in.
    std::sort(expected.begin(), expected.end(), [](const MeritDay& a, const MeritDay& b) { return a.day < b.day; });
    EXPECT_EQ(*days, expected);
    // The day's figures give way to the path of the written file, so the user learns where it
    // went.
    EXPECT_EQ(HistoryText("Sheet/DayDetail"), "已导出到\n" + HistoryPanel::ExportPath());
    EXPECT_TRUE(ErrorsSinceBoot().empty());
}
