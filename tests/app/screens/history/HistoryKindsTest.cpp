// The main screen counts each kind of merit on its own column of the day's
// row: presses as strikes, a rewarded grant's automatic strikes as automatic,
// the 1000 of the other video as granted. Game time runs in coarse steps on a
// small frame; the ad manager's debug switch grants a video at once.
#include "app/screens/history/HistoryScreenFixture.h"

namespace {

class HistoryKindsTest : public HistoryScreenFixture {
protected:
    float FrameStep() const override { return 0.05f; }
    engine::Vector2 WindowSize() const override { return {90, 195}; }
    void ChangeSettings(std::string& settings) override { AppSettings::Set(settings, "is_debug", "true"); }
};

} // namespace

TEST_F(HistoryKindsTest, StrikesAutomaticStrikesAndGrantsAreCountedApart)
{
    Press();
    Seconds(0.3);
    Press();
    Seconds(0.3);
    Press("Bottom/ADBtn");
    Seconds(5.2); // five automatic strikes, one a second
    Press("Bottom/FeedADBtn");
    Seconds(0.2);
    const auto& days = UserDataManager::Instance().HistoryDays();
    ASSERT_TRUE(days.contains(Today()));
    EXPECT_EQ(days.at(Today()), (MeritDay{Today(), 2, 5, 1000}));
    EXPECT_EQ(UserDataManager::Instance().DayValue(), 1007);
}
