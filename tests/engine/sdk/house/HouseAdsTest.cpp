/*
 * Plays the house ad network from an app's side: load an ad, show it, close it, and check which
 * callbacks were heard and in which order. Listeners write each callback as a line into one shared
 * list, and Heard takes the lines out, so each check covers the time since the last. Time moves in
 * frames of 0.1 s, which makes the frame counts below stand for exact delays. Settings and ids
 * must be loaded before Init, and loading must wait until Start has reported success.
 */
#include "SdkFixture.h"

#include "engine/platform/Screen.h"
#include "engine/sdk/house/HouseAdNetwork.h"
#include "engine/sdk/house/HouseAdOverlay.h"
#include "engine/sdk/house/HouseBannerStrip.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Events = std::shared_ptr<std::vector<std::string>>;

// Opens the [ads] table and ends with a line break, so settings a test appends land in the same
// table.
const char* const Ids = "[ads]\napp_id = \"5382941\"\nsplash_id = \"887654321\"\nbanner_id = \"948213576\"\n"
                        "video_id = \"951736482\"\ninterstitial_id = \"953184726\"\n";

// Every listener records what it hears, in order, into one list.
struct RewardListener : RewardVideoAdListener, RewardAdInteractionListener {
    explicit RewardListener(Events events) : events(std::move(events)) {}
    void OnError(int code, const std::string&) override { events->push_back("OnError " + std::to_string(code)); }
    // Keeps the ad but does not register for its interaction; LoadReward does that, as it has the
    // shared pointer the ad needs.
    void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> loaded) override
    {
        events->push_back("OnRewardVideoAdLoad");
        ad = loaded;
    }
    void OnRewardVideoCached() override { events->push_back("OnRewardVideoCached"); }
    void OnAdShow() override { events->push_back("OnAdShow"); }
    void OnAdClose() override { events->push_back("OnAdClose"); }
    void OnVideoComplete() override { events->push_back("OnVideoComplete"); }
    void OnVideoSkip() override { events->push_back("OnVideoSkip"); }
    void OnRewardArrived(bool valid, int, const RewardExtraInfo& info) override
    {
        // Writes validity, name and amount into one line, such as "OnRewardArrived valid 激励 777",
        // so one comparison covers them all.
        events->push_back("OnRewardArrived " + std::string(valid ? "valid " : "invalid ") + info.rewardName + " " +
                          std::to_string(info.rewardAmount));
    }
    Events events;
    std::shared_ptr<RewardVideoAd> ad;
};

// The listener for full-screen videos. Unlike the rewarded one it gives its ad back in the middle
// of showing, to test that the overlay can do without the app's reference.
struct FullScreenListener : FullScreenVideoAdListener, FullScreenAdInteractionListener {
    explicit FullScreenListener(Events events) : events(std::move(events)) {}
    void OnError(int code, const std::string&) override { events->push_back("OnError " + std::to_string(code)); }
    void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> loaded) override
    {
        events->push_back("OnFullScreenVideoAdLoad");
        ad = loaded;
    }
    void OnAdShow() override { events->push_back("OnAdShow"); }
    void OnAdClose() override { events->push_back("OnAdClose"); }
    void OnSkippedVideo() override { events->push_back("OnSkippedVideo"); }
    void OnVideoComplete() override
    {
        events->push_back("OnVideoComplete");
        // As the ad manager does: hand the ad back while it is still up.
        if (ad)
            ad->Dispose();
        // After this the app holds no reference to the ad, yet OnAdClose must still arrive when
        // the overlay is closed.
        ad.reset();
    }
    Events events;
    std::shared_ptr<FullScreenVideoAd> ad;
};

struct BannerListener : ExpressBannerAdListener, ExpressBannerInteractionListener {
    explicit BannerListener(Events events) : events(std::move(events)) {}
    void OnError(int code, const std::string&) override { events->push_back("OnError " + std::to_string(code)); }
    void OnBannerAdLoad(std::shared_ptr<ExpressBannerAd> loaded) override
    {
        events->push_back("OnBannerAdLoad");
        ad = loaded;
        // The interaction listener goes in before the ad is shown, or OnAdShow would have nobody
        // to go to. If a test left interaction unset, lock gives null.
        ad->SetExpressInteractionListener(interaction.lock());
        if (showOnLoad)
            ad->ShowExpressAd(0, float(Screen::Height() - 150));
    }
    void OnAdShow() override { events->push_back("OnAdShow"); }
    void OnAdClicked() override { events->push_back("OnAdClicked"); }
    Events events;
    std::shared_ptr<ExpressBannerAd> ad;
    // Tests point this at the listener itself. A shared pointer would make the object own itself,
    // and it could not be freed even after the ad let go.
    std::weak_ptr<ExpressBannerInteractionListener> interaction;
    bool showOnLoad = false;
};

struct SplashListener : SplashAdListener, SplashAdInteractionListener {
    explicit SplashListener(Events events) : events(std::move(events)) {}
    void OnSplashLoadFail(int code, const std::string&) override { events->push_back("OnSplashLoadFail " + std::to_string(code)); }
    void OnSplashLoadSuccess(std::shared_ptr<SplashAd>) override { events->push_back("OnSplashLoadSuccess"); }
    // The splash is kept from here and not from the load callback: it can be shown once it is
    // rendered, a frame after loading.
    void OnSplashRenderSuccess(std::shared_ptr<SplashAd> rendered) override
    {
        events->push_back("OnSplashRenderSuccess");
        ad = rendered;
    }
    void OnAdDidShow(int) override
    {
        events->push_back("OnAdDidShow");
        // Stops the game under the splash as an app may do, so the countdown has to run on real
        // time to reach OnAdClose, which starts the game again.
        Time::SetTimeScale(0);
    }
    void OnAdClose(int type) override
    {
        events->push_back("OnAdClose " + std::to_string(type));
        Time::SetTimeScale(1);
    }
    Events events;
    std::shared_ptr<SplashAd> ad;
};

class HouseAdsTest : public SdkFixture {
protected:
    void SetUp() override
    {
        SdkFixture::SetUp();
        events = std::make_shared<std::vector<std::string>>();
    }

    // A started network with these settings after the ids.
    void StartNetwork(const std::string& settings = "")
    {
        UseSettings(std::string(Ids) + settings);
        AdConfig config;
        config.appId = "5382941";
        config.appName = "木鱼";
        ASSERT_TRUE(network.Init(config));
        // The outcome of starting comes through the callback some frames later, so the loader is
        // not made until it has been seen.
        network.Start([this](bool success, const std::string&) { started = success; });
        Frames(4);
        ASSERT_TRUE(started);
        loader = network.CreateAdNative();
    }

    static AdSlot Slot(const char* id)
    {
        AdSlot slot;
        slot.codeId = id;
        slot.rewardName = "激励";
        slot.rewardAmount = 777;
        return slot;
    }

    // Loads a rewarded video and registers its listener. The 13 frames, 1.3 s, cover the load time
    // without a load_seconds setting. The load callbacks are dropped at the end, so a test starts
    // with an empty list.
    std::shared_ptr<RewardListener> LoadReward()
    {
        auto listener = std::make_shared<RewardListener>(events);
        loader->LoadRewardVideoAd(Slot("951736482"), listener);
        Frames(13);
        EXPECT_TRUE(listener->ad);
        if (listener->ad)
            listener->ad->SetRewardAdInteractionListener(listener);
        events->clear();
        return listener;
    }

    // Returns what was heard since the last call and empties the list, so a callback that comes
    // twice shows up in the next check.
    std::vector<std::string> Heard()
    {
        auto heard = *events;
        events->clear();
        return heard;
    }

    using List = std::vector<std::string>;

    HouseAdNetwork network;
    std::shared_ptr<AdNative> loader;
    // Shared with the listeners, so that one still held by an ad has a list to write to.
    Events events;
    bool started = false;
};

TEST_F(HouseAdsTest, LoadsTakeTheirTimeOnRealTimeEvenWhenTheGameIsPaused)
{
    StartNetwork("load_seconds = 1.5\n");
    // The same steps at normal speed and with the game stopped must take the same number of
    // frames, so loading cannot depend on scaled time.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        auto listener = std::make_shared<RewardListener>(events);
        loader->LoadRewardVideoAd(Slot("951736482"), listener);
        Frames(14);
        EXPECT_EQ(Heard(), List{}) << "1.4 s of 1.5 s";
        // The fifteenth frame completes 1.5 s. The video counts as cached one frame after it is
        // loaded.
        Frame();
        EXPECT_EQ(Heard(), List{"OnRewardVideoAdLoad"});
        Frame();
        EXPECT_EQ(Heard(), List{"OnRewardVideoCached"});
    }
}

TEST_F(HouseAdsTest, ConfiguredKindsFailToLoadAndUnknownSlotsAreRefused)
{
    StartNetwork("load_seconds = 0.5\nfail_loads = \"reward, banner\"\n");
    auto reward = std::make_shared<RewardListener>(events);
    auto fullScreen = std::make_shared<FullScreenListener>(events);
    auto banner = std::make_shared<BannerListener>(events);
    loader->LoadRewardVideoAd(Slot("951736482"), reward);
    loader->LoadFullScreenVideoAd(Slot("953184726"), fullScreen);
    loader->LoadExpressBannerAd(Slot("948213576"), banner);
    Frames(4);
    EXPECT_EQ(Heard(), List{}) << "a failed fill takes the load time too";
    Frame();
    // The answers come in the order of the requests. The full-screen ad between two failures shows
    // that just the kinds named in the setting fail.
    EXPECT_EQ(Heard(), (List{"OnError 20001", "OnFullScreenVideoAdLoad", "OnError 20001"}));
    EXPECT_FALSE(reward->ad);
    EXPECT_TRUE(fullScreen->ad);

    network.SetLoadFailure(AdKind::RewardVideo, false);
    loader->LoadRewardVideoAd(Slot("953184726"), reward); // the full-screen slot is not a rewarded one
    // A slot of the wrong kind is refused in the next frame and does not wait for the load time,
    // unlike a failed fill.
    Frame();
    EXPECT_EQ(Heard(), List{"OnError 40006"});
    loader->LoadRewardVideoAd(Slot("951736482"), reward);
    // Five frames for the 0.5 s of loading and one more for the cached callback.
    Frames(6);
    EXPECT_EQ(Heard(), (List{"OnRewardVideoAdLoad", "OnRewardVideoCached"}));

    HouseAdNetwork notStarted;
    // The same slot that loaded just now is refused with 40000, since this network was neither
    // initialised nor started.
    notStarted.CreateAdNative()->LoadRewardVideoAd(Slot("951736482"), reward);
    Frame();
    EXPECT_EQ(Heard(), List{"OnError 40000"});
}

TEST_F(HouseAdsTest, RewardArrivesWhenTheCountDownEndsAndTheOverlayWaitsForClose)
{
    StartNetwork("reward_seconds = 15\n");
    auto listener = LoadReward();
    // The game is stopped before the show, so the 15 s below are real time.
    Time::SetTimeScale(0);
    listener->ad->ShowRewardVideoAd();
    ASSERT_NE(Find("AdCloseBtn"), nullptr);
    EXPECT_EQ(Heard(), List{}) << "nothing inside the call";
    Frame();
    EXPECT_EQ(Heard(), List{"OnAdShow"});
    // With the frame already stepped this makes 149 frames, 14.9 s.
    Frames(148);
    EXPECT_EQ(Heard(), List{}) << "14.9 s of 15 s";
    // With 0.1 s left the label still says 1, so the seconds are rounded up and do not show 0
    // before the reward is given.
    EXPECT_EQ(Find("AdCountdown")->Find("Label")->GetComponent<Text>()->GetText(), "1 秒后可获得奖励");
    Frame();
    EXPECT_EQ(Heard(), (List{"OnVideoComplete", "OnRewardArrived valid 激励 777"}));
    EXPECT_EQ(Find("AdCountdown")->Find("Label")->GetComponent<Text>()->GetText(), "奖励已发放");
    Frames(30);
    EXPECT_EQ(Heard(), List{}) << "the reward comes once";
    ASSERT_NE(Find("AdCloseBtn"), nullptr) << "the overlay stays until closed";
    ASSERT_TRUE(PointerInput::Press("AdCloseBtn"));
    // The close is heard inside the press, unlike the show, which waits for a frame. The overlay
    // itself goes in the frame after.
    EXPECT_EQ(Heard(), List{"OnAdClose"});
    Frame();
    EXPECT_EQ(Find("HouseRewardVideo"), nullptr);

    listener->ad->ShowRewardVideoAd();
    EXPECT_EQ(Find("HouseRewardVideo"), nullptr) << "an ad is shown once";
}

TEST_F(HouseAdsTest, ClosingBeforeTheEndGivesNoReward)
{
    StartNetwork("reward_seconds = 15\n");
    auto listener = LoadReward();
    listener->ad->ShowRewardVideoAd();
    // Closes after 5 s of the 15.
    Frames(50);
    EXPECT_EQ(Heard(), List{"OnAdShow"});
    ASSERT_TRUE(PointerInput::Press("AdCloseBtn"));
    // Another 20 s go well past the end of the countdown, so a timer still running after the close
    // would be heard as a reward.
    Frames(200);
    EXPECT_EQ(Heard(), (List{"OnVideoSkip", "OnAdClose"}));
}

TEST_F(HouseAdsTest, FullScreenVideoHandedBackWhileUpStillReportsItsClose)
{
    StartNetwork("full_screen_seconds = 5\n");
    auto listener = std::make_shared<FullScreenListener>(events);
    loader->LoadFullScreenVideoAd(Slot("953184726"), listener);
    Frames(13);
    ASSERT_TRUE(listener->ad);
    listener->ad->SetFullScreenVideoAdInteractionListener(listener);
    listener->ad->ShowFullScreenVideoAd();
    // Throws away the load callbacks, which are checked elsewhere.
    Heard();
    // Fifty frames make up the 5 s, with one to spare.
    Frames(51);
    EXPECT_EQ(Heard(), (List{"OnAdShow", "OnVideoComplete"}));
    EXPECT_FALSE(listener->ad) << "released by the listener";
    ASSERT_TRUE(PointerInput::Press("AdCloseBtn"));
    EXPECT_EQ(Heard(), List{"OnAdClose"});
}

TEST_F(HouseAdsTest, BannerAskedForBeforeItLoadedShowsOnArrivalAtTheBottom)
{
    StartNetwork("load_seconds = 1\n");
    auto listener = std::make_shared<BannerListener>(events);
    // Both fields are read inside OnBannerAdLoad, so they must be set before the load begins.
    listener->showOnLoad = true;
    listener->interaction = listener;
    AdSlot slot = Slot("948213576");
    slot.slideIntervalTime = 30;
    // Turns pixels into units of 1/160 inch: a screen 720 pixels wide at 96 dpi gives 720 / 96 *
    // 160 = 1200. The height below uses whole-number division, so 1200 / 250 is 4 and the height
    // 200.
    int width = int(float(Screen::Width()) / Screen::Dpi() * 160);
    slot.expressViewAcceptedSize = {width, width / 250 * 50};
    loader->LoadExpressBannerAd(slot, listener);
    Frames(9);
    EXPECT_EQ(Find("AdBanner"), nullptr);
    Frame();
    EXPECT_EQ(Heard(), List{"OnBannerAdLoad"});
    SceneObject* face = Find("AdBanner");
    ASSERT_NE(face, nullptr);
    Vector2 corners[4];
    face->Rect()->GetWorldCorners(corners);
    // The listener asked for a top edge at Height - 150 counted from the top of the screen. World
    // corners count from the bottom, so the same edge is at 150.
    EXPECT_NEAR(corners[1].y, 150, 1) << "top edge 150 px above the bottom of the screen";
    EXPECT_NEAR(corners[0].x, 0, 1);
    EXPECT_NEAR(corners[2].x, float(Screen::Width()), 2) << "as wide as the screen";
    Frame();
    EXPECT_EQ(Heard(), List{"OnAdShow"});

    ASSERT_TRUE(PointerInput::Press("AdBanner"));
    EXPECT_EQ(Heard(), List{"OnAdClicked"});
    int creative = face->GetComponentInParent<HouseBannerStrip>()->Creative();
    // 300 frames are 30 s, the slot's slide interval, so exactly one change is due.
    Frames(300);
    EXPECT_EQ(face->GetComponentInParent<HouseBannerStrip>()->Creative(), creative + 1) << "the next creative after 30 s";

    listener->ad->Dispose();
    Frame();
    EXPECT_EQ(Find("HouseBanner"), nullptr);
}

TEST_F(HouseAdsTest, SplashCountsDownWhileTheGameIsPausedAndClosesItself)
{
    StartNetwork("load_seconds = 0.5\nsplash_seconds = 3\n");
    auto listener = std::make_shared<SplashListener>(events);
    // The last argument is the time-out in milliseconds: 3.5 s, far above the 0.5 s this load
    // takes.
    loader->LoadSplashAd(Slot("887654321"), listener, 3500);
    Frames(5);
    EXPECT_EQ(Heard(), List{"OnSplashLoadSuccess"});
    Frame();
    EXPECT_EQ(Heard(), List{"OnSplashRenderSuccess"});
    ASSERT_TRUE(listener->ad);
    listener->ad->SetSplashInteractionListener(listener);
    listener->ad->ShowSplashAd();
    Frame();
    EXPECT_EQ(Heard(), List{"OnAdDidShow"});
    EXPECT_EQ(Time::TimeScale(), 0);
    float gameTime = Time::GameTime();
    // 2.9 s have passed since the show, counting the frame before; the next one ends the 3 s.
    Frames(28);
    EXPECT_EQ(Heard(), List{});
    EXPECT_EQ(Time::GameTime(), gameTime) << "scaled time stands still under the splash";
    Frame();
    EXPECT_EQ(Heard(), List{"OnAdClose " + std::to_string(SplashCloseType::CountdownOver)});
    EXPECT_EQ(Time::TimeScale(), 1);
    Frame();
    EXPECT_EQ(Find("HouseSplashAd"), nullptr);

    // A splash slower than its time-out fails at the time-out.
    network.Settings().loadSeconds = 5;
    loader->LoadSplashAd(Slot("887654321"), listener, 3500);
    Frames(34);
    EXPECT_EQ(Heard(), List{});
    // The thirty-fifth frame reaches 3.5 s. The load would have needed 5 s, so the time-out comes
    // first.
    Frame();
    EXPECT_EQ(Heard(), List{"OnSplashLoadFail " + std::to_string(AdErrorCode::Timeout)});
}

TEST_F(HouseAdsTest, StartReportsAnAppIdTheNetworkDoesNotServe)
{
    UseSettings(Ids);
    AdConfig config;
    // Not the app_id in the settings. Init still accepts it; the mismatch is reported by Start
    // through its callback.
    config.appId = "1234567";
    ASSERT_TRUE(network.Init(config));
    // Tells a refusal apart from no answer yet, which a plain bool starting as false could not.
    std::optional<bool> outcome;
    network.Start([&](bool success, const std::string&) { outcome = success; });
    EXPECT_FALSE(outcome);
    Frames(4);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
}

} // namespace

// Apps keep the ad in its listener; the ad must let the listener go once it
// has nothing more to report, or the two keep each other alive.
TEST_F(HouseAdsTest, ARewardedVideoLetsItsListenerGoOnceClosed)
{
    StartNetwork("reward_seconds = 15\n");
    auto listener = LoadReward();
    listener->ad->ShowRewardVideoAd();
    Frames(5);
    std::weak_ptr<RewardListener> held = listener;
    // The test lets go, leaving the listener and its ad to hold each other. Closing has to break
    // that ring.
    listener.reset();
    EXPECT_FALSE(held.expired()) << "the ad still reports to it while up";
    ASSERT_TRUE(PointerInput::Press("AdCloseBtn"));
    Frames(5);
    EXPECT_EQ(Heard(), (List{"OnAdShow", "OnVideoSkip", "OnAdClose"}));
    EXPECT_TRUE(held.expired());
}

TEST_F(HouseAdsTest, AnAdDisposedUnshownLetsItsListenerGo)
{
    StartNetwork();
    auto listener = LoadReward();
    // An ad that was not shown has no overlay to wait for, so it must drop its listener inside
    // Dispose; no frame is stepped before the check.
    listener->ad->Dispose();
    std::weak_ptr<RewardListener> held = listener;
    listener.reset();
    EXPECT_TRUE(held.expired());
}

TEST_F(HouseAdsTest, ADisposedBannerLetsItsListenerGo)
{
    StartNetwork("load_seconds = 0\n");
    auto listener = std::make_shared<BannerListener>(events);
    listener->showOnLoad = true;
    listener->interaction = listener;
    loader->LoadExpressBannerAd(Slot("948213576"), listener);
    // With no load time, three frames are enough for the banner to arrive and be put on the
    // screen.
    Frames(3);
    ASSERT_TRUE(listener->ad);
    listener->ad->Dispose();
    std::weak_ptr<BannerListener> held = listener;
    listener.reset();
    // Gives the strip two frames to go away, after which neither it, the ad nor the loader may
    // still hold the listener.
    Frames(2);
    EXPECT_TRUE(held.expired());
}
