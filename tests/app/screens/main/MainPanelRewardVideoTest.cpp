// The house network's real rewarded video: loaded at start, watched to the
// end, then its automatic strikes. Minutes of game time run on a small frame
// and coarse steps.
#include "app/screens/main/MainScreenFixture.h"

namespace {

class MainPanelRewardVideoTest : public MainScreenFixture {
protected:
    float FrameStep() const override { return 0.05f; }
    engine::Vector2 WindowSize() const override { return {90, 195}; }
    void ChangeSettings(std::string& settings) override
    {
        AppSettings::Set(settings, "load_seconds", "1.2");
        AppSettings::Set(settings, "reward_seconds", "15");
    }

    static std::int64_t Day() { return UserDataManager::Instance().DayValue(); }
};

} // namespace

TEST_F(MainPanelRewardVideoTest, AVideoNotYetLoadedGrantsNothingAndAWatchedOneGrantsTheStrikes)
{
    // Start-up took a few frames; the first video is still loading.
    Press("Bottom/ADBtn");
    auto* tip = engine::Scene::Find("Game/UIRoot/SharedLayer/TipPanel/TipMask/Tip");
    ASSERT_NE(tip, nullptr) << "the tip toast opened";
    EXPECT_EQ(tip->GetComponent<engine::Text>()->GetText(), "广告还在准备中!");
    Seconds(20.0);
    EXPECT_EQ(Day(), 0);

    Press("Bottom/ADBtn");
    ASSERT_NE(engine::ScriptRunner::FindTarget("AdCloseBtn"), nullptr) << "the video is up";
    PressKey(engine::Key::Space);
    Seconds(14.0);
    EXPECT_EQ(Day(), 0) << "no reward before the count-down ends, no key strike through the video";
    Seconds(1.5);
    PressNamed("AdCloseBtn");
    Seconds(180.0);
    EXPECT_EQ(Day(), 180);
    Seconds(5.0);
    EXPECT_EQ(Day(), 180);
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}
