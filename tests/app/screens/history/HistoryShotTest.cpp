// The history screen drawn headless in the desktop window's size (405 × 877):
// a twelve-day streak and a year of made-up days; checked by pixels, and
// written as pictures when asked for (support/Screenshots.h).
#include "app/screens/history/HistoryScreenFixture.h"

#include "support/RenderTestPixels.h"
#include "support/Screenshots.h"

namespace {

class HistoryShot : public HistoryScreenFixture {
protected:
    engine::Vector2 WindowSize() const override { return {405, 877}; }
    bool DrawsFrames() const override { return true; }

    std::shared_ptr<engine::Texture> Shoot(const std::string& name)
    {
        Seconds(0.3);
        auto frame = engine::Application::Capture();
        if (frame)
            Screenshots::Save(*frame, name);
        return frame;
    }
    // Pixels of the frame over a node's rectangle that are gold (bright, warm).
    static int GoldPixelsOver(const engine::Texture& frame, const std::string& path)
    {
        const engine::RectArea bounds = HistoryFind(path)->Rect()->WorldBounds();
        int gold = 0;
        for (int y = int(bounds.yMin); y < int(bounds.YMax()); ++y)
            for (int x = int(bounds.xMin); x < int(bounds.XMax()); ++x) {
                Rgba c = PixelAt(frame, x, frame.Height() - 1 - y);
                gold += c.r > 150 && c.g > 100 && c.b < c.g && c.r > c.b + 60;
            }
        return gold;
    }
};

class HistoryShotStreak : public HistoryShot {
protected:
    std::vector<MeritDay> StoredDays() const override { return Streak(Today() - 1, 11); }
    void BeforeMainScreen() override
    {
        HistoryShot::BeforeMainScreen();
        for (int strike = 0; strike < 64; ++strike)
            UserDataManager::Instance().UpdateDayValue(1);
    }
};

class HistoryShotYear : public HistoryShot {
protected:
    // A year of practice, made up but steady: most days struck, weekends
    // fuller, a quiet week in the summer, now and then a grant of 1000.
    std::vector<MeritDay> StoredDays() const override
    {
        std::vector<MeritDay> days;
        unsigned seed = 20261224;
        for (int day = Today() - 364; day <= Today(); ++day) {
            seed = seed * 1103515245u + 12345u;
            const unsigned roll = (seed >> 16) % 100;
            const bool quietWeek = MeritDay::DateOf(day).month == 8 && MeritDay::DateOf(day).day < 8;
            if (roll < 12 || quietWeek)
                continue;
            const bool weekend = MeritDay::Weekday(day) >= 5;
            const std::int64_t strikes = 20 + std::int64_t(roll % 37) * (weekend ? 9 : 4);
            days.push_back({day, strikes, roll % 5 == 0 ? 180 : 0, roll % 23 == 0 ? 1000 : 0});
        }
        return days;
    }
};

} // namespace

TEST_F(HistoryShotStreak, TwelveDaysInARow)
{
    OpenHistory();
    auto frame = Shoot("history-streak");
    ASSERT_TRUE(frame);
    EXPECT_EQ(HistoryText("Sheet/StreakValue"), "12");
    // Twelve gold bars on the right of the thirty, none on the left.
    EXPECT_GT(GoldPixelsOver(*frame, "Sheet/Bars/Bar29"), 40) << "today";
    EXPECT_GT(GoldPixelsOver(*frame, "Sheet/Bars/Bar18"), 10) << "the streak's first day";
    EXPECT_EQ(GoldPixelsOver(*frame, "Sheet/Bars/Bar17"), 0) << "the day before it";
    EXPECT_EQ(GoldPixelsOver(*frame, "Sheet/Bars/Bar3"), 0);
    EXPECT_GT(GoldPixelsOver(*frame, "Sheet/StreakRing"), 200) << "the ring full: the current streak is the longest";
}

TEST_F(HistoryShotYear, AYearOfDays)
{
    OpenHistory();
    Tap("Sheet/Bars/Bar20");
    auto frame = Shoot("history-year");
    ASSERT_TRUE(frame);
    // Most of the year's squares glow; the calendar is one image however many days.
    EXPECT_GT(GoldPixelsOver(*frame, "Sheet/Calendar"), 2000);
    EXPECT_EQ(HistoryFind("Sheet/Calendar")->Children().size(), 12u) << "the month names only";
}
