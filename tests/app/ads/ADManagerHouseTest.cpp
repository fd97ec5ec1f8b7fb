// The ad manager against the desktop house network: real load times, real
// overlays and count-downs on unscaled time.
#include "ADManagerFixture.h"

#include "support/PointerInput.h"

#include "engine/sdk/house/HouseAdNetwork.h"
#include "engine/sdk/house/HouseAdOverlay.h"
#include "engine/sdk/house/HouseBannerStrip.h"

namespace {

class ADManagerHouseTest : public ADManagerFixture {
protected:
    // The manager starts whatever network is installed in its first frame, so the house network
    // has to be in place before MakeManager runs. The local variable hides the fixture's member of
    // the same name, which still refers to the fake. Tests here go through house and leave
    // FinishStart and StartedManager alone, since both read that member.
    void SetUp() override
    {
        ADManagerFixture::SetUp();
        auto network = std::make_unique<engine::HouseAdNetwork>();
        house = network.get();
        engine::AdNetwork::Install(std::move(network));
        manager = MakeManager();
        loadSeconds = house->Settings().loadSeconds;
    }

    // The start (0.3 s) and the first rewarded video's load.
    bool RewardLoaded(float seconds = 3) { return RunUntil([this] { return manager->RewardAd() != nullptr; }, seconds); }

    static engine::HouseAdOverlay* Overlay() { return engine::Scene::FindComponentOfType<engine::HouseAdOverlay>(); }
    static engine::HouseBannerStrip* Strip() { return engine::Scene::FindComponentOfType<engine::HouseBannerStrip>(); }

    engine::HouseAdNetwork* house = nullptr;   // owned by the network slot
    ADManager* manager = nullptr;
    float loadSeconds = 0;
};

} // namespace

TEST_F(ADManagerHouseTest, RewardedVideoGrantsAtTheEndOfItsCountDownAndTheNextLoadsOnClose)
{
    ASSERT_TRUE(RewardLoaded());
    int granted = 0;
    manager->ShowRewardVideo(Counter(granted));
    ASSERT_TRUE(RunUntil([] { return Overlay() != nullptr; }, 0.5f));
    float seconds = house->Settings().rewardSeconds;
    // The overlay is already up, so this ends about one second short of the count-down; the 1.5 s
    // that follow carry it about half a second past.
    Seconds(seconds - 1);
    EXPECT_EQ(granted, 0) << "not before the count-down ends";
    Seconds(1.5f);
    EXPECT_EQ(granted, 1);
    ASSERT_NE(Overlay(), nullptr) << "the video stays up until closed";
    ASSERT_TRUE(PointerInput::Press("AdCloseBtn"));
    ASSERT_TRUE(RunUntil([] { return Overlay() == nullptr; }, 0.5f));
    EXPECT_EQ(manager->RewardAd(), nullptr);
    // The network is already started, so the wait covers one load plus 0.2 s of slack and not the
    // longer default.
    EXPECT_TRUE(RewardLoaded(loadSeconds + 0.2f)) << "the next video loads after the close";
    EXPECT_EQ(granted, 1);
}

TEST_F(ADManagerHouseTest, RewardedVideoClosedEarlyGrantsNothing)
{
    ASSERT_TRUE(RewardLoaded());
    int granted = 0;
    manager->ShowRewardVideo(Counter(granted));
    Seconds(2);
    ASSERT_TRUE(PointerInput::Press("AdCloseBtn"));
    // Waiting out the whole reward time shows that the closed video's count-down no longer grants,
    // and it also leaves time for the replacement to load.
    Seconds(house->Settings().rewardSeconds);
    EXPECT_EQ(granted, 0);
    EXPECT_NE(manager->RewardAd(), nullptr) << "a new one is ready";
}

TEST_F(ADManagerHouseTest, FailingRewardLoadsShowTheTipOnEveryPress)
{
    // MakeManager has run one frame only, so the 0.3 s start is still pending and the very first
    // load already meets this failure.
    house->SetLoadFailure(engine::AdKind::RewardVideo, true);
    Seconds(2);
    EXPECT_EQ(manager->RewardAd(), nullptr);
    int granted = 0;
    for (int press = 0; press < 3; ++press) {
        manager->ShowRewardVideo(Counter(granted));
        EXPECT_EQ(TipState(), "广告还在准备中!");
        // Two seconds let the load begun by this press fail, so the next press again finds no
        // video and no load under way.
        Seconds(2);
        EXPECT_EQ(Overlay(), nullptr);
    }
    EXPECT_EQ(granted, 0);
    house->SetLoadFailure(engine::AdKind::RewardVideo, false);
    manager->ShowRewardVideo(Counter(granted));
    EXPECT_TRUE(RewardLoaded(loadSeconds + 0.2f)) << "the press's own load fills once the network does";
}

TEST_F(ADManagerHouseTest, BannerRequestedBeforeItLoadedShowsOnArrival)
{
    ASSERT_TRUE(RewardLoaded());
    manager->ShowBanner(true);
    // Hiding while the load is pending does not withdraw the earlier request, so the strip still
    // appears below.
    manager->ShowBanner(false);
    EXPECT_EQ(Strip(), nullptr);
    ASSERT_TRUE(RunUntil([] { return Strip() != nullptr; }, loadSeconds + 0.2f));
    manager->ShowBanner(false);
    Frame();
    EXPECT_EQ(Strip(), nullptr);
}

TEST_F(ADManagerHouseTest, ScaledTimeStandsStillWhileTheSplashIsUp)
{
    ASSERT_TRUE(RewardLoaded());
    float value = 0;
    // This long tween is still running when the test ends and acts as a witness for scaled time,
    // next to the game clock and the cool-down.
    engine::Tweens::Value(0, 100, 100, [&value](float v) { value = v; });
    manager->LoadAndShowSplashAd();
    ASSERT_TRUE(RunUntil([] { return Overlay() != nullptr; }, loadSeconds + 0.2f));
    // The scale may drop a little after the overlay appears. The reference values are read only
    // once it is 0, or the frames in between would count as movement.
    ASSERT_TRUE(RunUntil([] { return engine::Time::TimeScale() == 0; }, 0.2f));
    float gameTime = engine::Time::GameTime();
    float valueUnderSplash = value;
    float coolDown = manager->RateTime;
    ASSERT_TRUE(RunUntil([] { return Overlay() == nullptr; }, house->Settings().splashSeconds + 0.5f))
        << "the splash ends by itself";
    EXPECT_FLOAT_EQ(engine::Time::GameTime(), gameTime);
    EXPECT_FLOAT_EQ(value, valueUnderSplash);
    EXPECT_FLOAT_EQ(manager->RateTime, coolDown);
    ASSERT_TRUE(RunUntil([] { return engine::Time::TimeScale() == 1; }, 0.2f));
    EXPECT_EQ(manager->Splash(), nullptr);
    Seconds(1);
    EXPECT_GT(engine::Time::GameTime(), gameTime + 0.9f);
    EXPECT_GT(value, valueUnderSplash);
}

TEST_F(ADManagerHouseTest, SplashAfterGameStartIsNeverShown)
{
    ASSERT_TRUE(RewardLoaded());
    Common::MarkGameStarted();
    manager->LoadAndShowSplashAd();
    // The splash still loads and the manager keeps it; only showing it is refused. The two seconds
    // after this give an overlay time to appear if one were coming.
    ASSERT_TRUE(RunUntil([this] { return manager->Splash() != nullptr; }, loadSeconds + 0.2f));
    Seconds(2);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}
