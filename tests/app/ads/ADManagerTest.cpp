/*
 * Drives the ad manager through a fake network that records each load request and lets the test
 * decide when and how it is answered. A test usually starts the manager, makes a request, fills or
 * fails the recorded load by its index, and then plays the ad's events through the listener the
 * manager attached. Show and disposal counts on the fake ads, together with the manager's own
 * accessors, tell what it did. StartedManager already causes one rewarded load, so index 0 of
 * rewardLoads belongs to the start-up and later requests follow it. Interstitial tests set
 * RateTime to 0 to skip the cool-down.
 */
#include "ADManagerFixture.h"

#include "app/core/Game.h"
#include "app/startup/AppWiring.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/sdk/AdSlot.h"

namespace {

class ADManagerTest : public ADManagerFixture {};

engine::RewardExtraInfo NoExtra() { return {}; }

} // namespace

TEST_F(ADManagerTest, InitialisesTheNetworkWithTheAppsConfiguration)
{
    ADManager* manager = MakeManager();
    EXPECT_EQ(ADManager::Instance(), manager);
    ASSERT_EQ(network->configs.size(), 1u);
    ASSERT_EQ(network->starts.size(), 1u);
    const engine::AdConfig& config = network->configs[0];
    EXPECT_EQ(config.appId, engine::Settings::String("ads.app_id", "?"));
    // A missing setting would make both sides of the comparison above equal to the fallback "?".
    // The length check rules that out, as the fallback has one character and not seven.
    EXPECT_EQ(config.appId.size(), 7u);
    EXPECT_EQ(config.appName, "木鱼");
    EXPECT_TRUE(config.useMediation);
    EXPECT_FALSE(config.debug);
    EXPECT_EQ(config.themeStatus, 0);
    EXPECT_TRUE(config.allowShowNotify);
    EXPECT_FALSE(config.supportMultiProcess);
    EXPECT_EQ(config.directDownloadNetworkTypes, (std::vector<int>{4, 3, 5}));
    EXPECT_EQ(config.mediation.customLocalConfig, engine::Settings::String("ads.mediation_config", "?"));
    // As with the app id, the length proves that the real text was read and not the one-character
    // fallback on both sides.
    EXPECT_EQ(config.mediation.customLocalConfig.size(), 662u);
    EXPECT_EQ(config.mediation.userInfo.age, 18);
    EXPECT_EQ(config.mediation.userInfo.gender, "male");
    EXPECT_EQ(config.mediation.userInfo.customInfos, (std::map<std::string, std::string>{{"customKey", "customValue"}}));
    EXPECT_FALSE(config.privacy.canUsePhoneState);
    EXPECT_FALSE(config.privacy.canUseLocation);
    // A location is supplied even though canUseLocation is false, so the pointer is checked before
    // its coordinates are read.
    ASSERT_TRUE(config.privacy.location);
    EXPECT_DOUBLE_EQ(config.privacy.location->latitude, 39.4);
    EXPECT_DOUBLE_EQ(config.privacy.location->longitude, 115.7);
    EXPECT_TRUE(config.privacy.mediation.canUseOaid);
    EXPECT_FALSE(config.privacy.mediation.limitPersonalAds);
    EXPECT_FALSE(config.privacy.mediation.programmaticRecommend);
    EXPECT_EQ(config.ageGroup, 0);
    EXPECT_FALSE(config.paid);
    EXPECT_TRUE(network->rewardLoads.empty()) << "nothing is loaded before the start completes";
}

// The parameter is the success flag the network reports for its start.
class ADManagerStartTest : public ADManagerFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ADManagerStartTest, TheFirstRewardedVideoIsAskedForWhateverTheStartSays)
{
    MakeManager();
    FinishStart(GetParam());
    ASSERT_EQ(network->rewardLoads.size(), 1u);
    const engine::AdSlot& slot = network->rewardLoads[0].slot;
    EXPECT_EQ(slot.codeId, engine::Settings::String("ads.video_id", "?"));
    EXPECT_EQ(slot.userId, "user123");
    EXPECT_EQ(slot.orientation, engine::AdOrientation::Vertical);
    EXPECT_EQ(slot.rewardName, "激励");
    EXPECT_EQ(slot.rewardAmount, 777);
    EXPECT_EQ(slot.mediaExtra, "media_extra");
    EXPECT_EQ(slot.mediation.scenarioId, "reward-m-scenarioId");
    EXPECT_TRUE(slot.mediation.bidNotify);
    EXPECT_FALSE(slot.mediation.useSurfaceView);
    // The size together with the two key checks below means the map holds exactly these two
    // entries.
    EXPECT_EQ(slot.mediation.extraObject.size(), 2u);
    EXPECT_TRUE(slot.mediation.extraObject.count(engine::MediationExtraKey::RewardCustomData));
    EXPECT_TRUE(slot.mediation.extraObject.count(engine::MediationExtraKey::NetworkCustomData));
    // A second of frames gives any further start-up load the chance to show itself before the
    // counts are checked.
    Seconds(1);
    EXPECT_EQ(network->rewardLoads.size(), 1u) << "only the rewarded video; the rest load on request";
    EXPECT_TRUE(network->bannerLoads.empty());
    EXPECT_TRUE(network->splashLoads.empty());
    EXPECT_TRUE(network->fullScreenLoads.empty());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ADManagerStartTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Started" : "Failed"; });

TEST_F(ADManagerTest, RewardBeforeAnyLoadShowsTheTipLoadsOneAndGrantsNothing)
{
    // FinishStart is left out on purpose: no start-up load exists, so rewardLoads[0] can only come
    // from the press itself.
    ADManager* manager = MakeManager();
    int granted = 0;
    manager->ShowRewardVideo(Counter(granted));
    EXPECT_EQ(TipState(), "广告还在准备中!");
    ASSERT_EQ(network->rewardLoads.size(), 1u) << "a load is started";
    auto ad = network->FillReward(0);
    EXPECT_EQ(manager->RewardAd(), ad.get());
    // The callback of the failed press is not kept for the ad that arrives later; the player has
    // to press again.
    EXPECT_EQ(ad->shows, 0) << "the press that found no video shows none later";
    Seconds(2);
    EXPECT_EQ(granted, 0);
}

TEST_F(ADManagerTest, ALoadErrorLeavesNoVideoAndTheNextPressLoadsAgain)
{
    ADManager* manager = StartedManager();
    // Index 0 is the load the start-up made. Failing it does not trigger a retry by itself; the
    // press below makes the second request.
    network->rewardLoads[0].listener->OnError(20001, "no fill");
    EXPECT_EQ(manager->RewardAd(), nullptr);
    int granted = 0;
    manager->ShowRewardVideo(Counter(granted));
    EXPECT_EQ(TipState(), "广告还在准备中!");
    EXPECT_EQ(network->rewardLoads.size(), 2u);
    EXPECT_EQ(granted, 0);
}

// One row of the reward table: the reports the network sends during a single show and how often
// the caller must then be granted.
struct RewardCase {
    const char* name;
    std::vector<bool> rewards;   // OnRewardArrived's validity flag, one entry per report
    int granted;
};

class ADManagerRewardTest : public ADManagerFixture, public ::testing::WithParamInterface<RewardCase> {};

// Plays one full show from start to close and then a second one. The grant is tied to
// OnRewardArrived alone: the row without reports still gets OnAdShow, OnVideoComplete and
// OnAdClose, yet expects 0 grants. The validity flag does not matter, and a second report in the
// same show finds the callback already used.
TEST_P(ADManagerRewardTest, TheCallerIsGrantedOncePerShow)
{
    ADManager* manager = StartedManager();
    auto ad = network->FillReward(0);
    int granted = 0;
    manager->ShowRewardVideo(Counter(granted));
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(TipState(), "<no tip>");
    ASSERT_TRUE(ad->listener);
    ad->listener->OnAdShow();
    ad->listener->OnVideoComplete();
    for (bool valid : GetParam().rewards)
        ad->listener->OnRewardArrived(valid, 0, NoExtra());
    // Checked before the close and again after it, so a grant that came late, with OnAdClose,
    // would be noticed.
    EXPECT_EQ(granted, GetParam().granted);
    ad->listener->OnAdClose();
    EXPECT_EQ(ad->disposals, 1);
    EXPECT_EQ(manager->RewardAd(), nullptr);
    EXPECT_EQ(network->rewardLoads.size(), 2u) << "closing loads the next one";
    EXPECT_EQ(granted, GetParam().granted);
    // The next show grants again, on its own callback.
    auto next = network->FillReward(1);
    // A separate counter shows that the used-up state is per show: the new callback is granted
    // once and the first caller's count does not move.
    int grantedAgain = 0;
    manager->ShowRewardVideo(Counter(grantedAgain));
    next->listener->OnRewardArrived(true, 0, NoExtra());
    EXPECT_EQ(grantedAgain, 1);
    EXPECT_EQ(granted, GetParam().granted);
}

// In InvalidThenValidGrantOnce the first report, false, already grants, so the true one that
// follows adds nothing and the count stays 1.
INSTANTIATE_TEST_SUITE_P(Reports, ADManagerRewardTest,
                         ::testing::Values(RewardCase{"Valid", {true}, 1}, RewardCase{"InvalidStillGrants", {false}, 1},
                                           RewardCase{"TwoReportsGrantOnce", {true, true}, 1},
                                           RewardCase{"InvalidThenValidGrantOnce", {false, true}, 1},
                                           RewardCase{"ClosedWithoutReward", {}, 0}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) { return info.param.name; });

TEST_F(ADManagerTest, InterstitialInsideTheCoolDownCallsBackAtOnceAndShowsNothing)
{
    ADManager* manager = StartedManager();
    // MakeManager and FinishStart each run one frame, and the tolerance covers the time those two
    // frames take off the cool-down.
    EXPECT_NEAR(manager->RateTime, ADManager::CoolDownSeconds, 0.05f) << "two frames since the start";
    int done = 0;
    manager->ShowInterstitial(Counter(done));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(network->fullScreenLoads.empty()) << "nothing is loaded inside the cool-down";
    manager->ShowInterstitial(nullptr);   // no callback: nothing to call
    // 2999 s of scaled time later it still counts down.
    Seconds(2999, 1.0f);
    // The wait above advances in steps of one second, so the remaining time is less exact than
    // with normal frames but must still be above 0.
    EXPECT_GT(manager->RateTime, 0);
    manager->ShowInterstitial(Counter(done));
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(network->fullScreenLoads.empty());
    // With the time scale at 0 the cool-down stands still.
    engine::Time::SetTimeScale(0);
    // The remaining time is read after the scale is set to 0, so ten further seconds of frames
    // must leave it unchanged.
    float left = manager->RateTime;
    Seconds(10, 1.0f);
    EXPECT_FLOAT_EQ(manager->RateTime, left);
    engine::Time::SetTimeScale(1);
    Seconds(2, 1.0f);
    EXPECT_LT(manager->RateTime, 0);
    // With one-second steps the last subtraction can overshoot 0 by up to a second, hence a bound
    // of -1.5 and not 0.
    EXPECT_GT(manager->RateTime, -1.5f) << "it stops just below 0";
    Seconds(5, 1.0f);
    // If the count went on below 0, five more one-second steps would take it well past -1.5.
    EXPECT_GT(manager->RateTime, -1.5f);
}

TEST_F(ADManagerTest, AfterTheCoolDownTheFirstRequestLoadsAndALaterOneShows)
{
    ADManager* manager = StartedManager();
    manager->RateTime = 0;
    int done = 0;
    // With nothing loaded the request starts a load and calls back at once, so the caller is not
    // held up. It does not restart the cool-down: the second request below is still let through,
    // with no change to RateTime in between.
    manager->ShowInterstitial(Counter(done));
    EXPECT_EQ(done, 1) << "none loaded: at once";
    ASSERT_EQ(network->fullScreenLoads.size(), 1u);
    const engine::AdSlot& slot = network->fullScreenLoads[0].slot;
    EXPECT_EQ(slot.codeId, engine::Settings::String("ads.interstitial_id", "?"));
    EXPECT_TRUE(slot.supportDeepLink);
    EXPECT_EQ(slot.imageAcceptedSize.width, 1080);
    EXPECT_EQ(slot.imageAcceptedSize.height, 1920);
    EXPECT_TRUE(slot.mediation.muted);
    EXPECT_FLOAT_EQ(slot.mediation.volume, 0.7f);
    EXPECT_EQ(slot.mediation.scenarioId, "ScenarioId");
    auto ad = network->FillFullScreen(0);
    manager->ShowInterstitial(Counter(done));
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(done, 1) << "the callback waits for the end of the video";
    // An exact comparison works because no frame runs between the show, which restarts the
    // cool-down, and this line.
    EXPECT_FLOAT_EQ(manager->RateTime, ADManager::CoolDownSeconds);
}

// One way for an interstitial to end. reloads counts the loads caused by the events, on top of the
// one that fetched the ad being shown.
struct EndingCase {
    const char* name;
    std::vector<std::string> events;   // in order
    int reloads;
};

class ADManagerInterstitialEndTest : public ADManagerFixture, public ::testing::WithParamInterface<EndingCase> {};

// Networks may report one ending through several events, so the manager has to survive any of
// these sequences. The caller's callback and the disposal happen once, while the reload is
// repeated for each ending event.
TEST_P(ADManagerInterstitialEndTest, TheCallerIsCalledOnceAndEachEndingReloads)
{
    ADManager* manager = StartedManager();
    manager->RateTime = 0;
    // This request finds no ad and only loads one; it passes no callback, so done counts nothing
    // but the show that follows.
    manager->ShowInterstitial(nullptr);
    auto ad = network->FillFullScreen(0);
    int done = 0;
    manager->ShowInterstitial(Counter(done));
    ASSERT_EQ(ad->shows, 1);
    ad->listener->OnAdShow();
    for (const std::string& event : GetParam().events) {
        if (event == "complete")
            ad->listener->OnVideoComplete();
        else if (event == "close")
            ad->listener->OnAdClose();
        else if (event == "skip")
            ad->listener->OnSkippedVideo();
        else if (event == "error")
            ad->listener->OnVideoError();
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ad->disposals, 1);
    EXPECT_EQ(manager->FullScreenAd(), nullptr);
    // For SkipThenClose this is 1 + 2 = 3: the first load, one for the skip and one for the close.
    // The callback and disposal counts above still stay at 1.
    EXPECT_EQ(network->fullScreenLoads.size(), 1u + GetParam().reloads);
}

INSTANTIATE_TEST_SUITE_P(Endings, ADManagerInterstitialEndTest,
                         ::testing::Values(EndingCase{"CompleteThenClose", {"complete", "close"}, 2},
                                           EndingCase{"Close", {"close"}, 1}, EndingCase{"Skip", {"skip"}, 1},
                                           EndingCase{"Error", {"error"}, 1},
                                           EndingCase{"SkipThenClose", {"skip", "close"}, 2}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

TEST_F(ADManagerTest, TwoReloadsInFlightKeepTheNewerVideoAndHandTheOlderBack)
{
    ADManager* manager = StartedManager();
    manager->RateTime = 0;
    manager->ShowInterstitial(nullptr);
    // A request made while a load is pending is not merged with it but starts another, which is
    // how two loads come to be in flight.
    manager->ShowInterstitial(nullptr);
    ASSERT_EQ(network->fullScreenLoads.size(), 2u);
    auto first = network->FillFullScreen(0);
    auto second = network->FillFullScreen(1);
    // The arrival of the second ad disposes the one already held, so an ad that was never shown is
    // still given back to the network.
    EXPECT_EQ(first->disposals, 1);
    EXPECT_EQ(manager->FullScreenAd(), second.get());
    EXPECT_EQ(second->disposals, 0);
}

TEST_F(ADManagerTest, BannerRequestedBeforeItLoadedShowsOnArrival)
{
    ADManager* manager = StartedManager();
    manager->ShowBanner(true);
    ASSERT_EQ(network->bannerLoads.size(), 1u);
    EXPECT_TRUE(manager->BannerShowState());
    const engine::AdSlot& slot = network->bannerLoads[0].slot;
    EXPECT_EQ(slot.codeId, engine::Settings::String("ads.banner_id", "?"));
    EXPECT_EQ(slot.slideIntervalTime, 30);
    // 720 pixels at 96 dots per inch are 1200 density-independent units; 5:1.
    EXPECT_EQ(slot.expressViewAcceptedSize.width, 1200);
    EXPECT_EQ(slot.expressViewAcceptedSize.height, 240);
    EXPECT_FALSE(slot.mediation.allowShowCloseBtn);
    EXPECT_TRUE(slot.mediation.muted);
    manager->ShowBanner(false);   // while the load is pending: nothing to remove
    EXPECT_TRUE(manager->BannerShowState()) << "the show-on-load wish stays";
    auto banner = network->FillBanner(0);
    // The slot takes the interval in seconds and the banner in milliseconds: 30 becomes 30000.
    EXPECT_EQ(banner->slideInterval, 30000);
    EXPECT_TRUE(banner->listener);
    ASSERT_EQ(banner->shownAt.size(), 1u);
    EXPECT_EQ(banner->shownAt[0].x, 0);
    // The position is counted from the top of the 1560 pixel high screen, so the bottom space is
    // subtracted from the height.
    EXPECT_EQ(banner->shownAt[0].y, 1560 - ADManager::BannerBottomSpace);
    manager->ShowBanner(true);
    EXPECT_EQ(banner->shownAt.size(), 2u) << "a loaded banner is shown, not loaded again";
    EXPECT_EQ(network->bannerLoads.size(), 1u);
    manager->ShowBanner(false);
    EXPECT_EQ(banner->disposals, 1);
    // Hiding a loaded banner disposes it and clears the pointer.
    EXPECT_EQ(manager->BannerAd(), nullptr);
}

TEST_F(ADManagerTest, TwoBannerLoadsLeaveOneBannerUp)
{
    ADManager* manager = StartedManager();
    manager->ShowBanner(true);
    manager->ShowBanner(true);
    // The second request does not wait for the first, so both answers arrive and the manager has
    // to settle on one banner.
    ASSERT_EQ(network->bannerLoads.size(), 2u);
    auto first = network->FillBanner(0);
    auto second = network->FillBanner(1);
    EXPECT_EQ(first->disposals, 1) << "the older strip is taken down";
    EXPECT_EQ(manager->BannerAd(), second.get());
    manager->ShowBanner(false);
    EXPECT_EQ(second->disposals, 1);
}

TEST_F(ADManagerTest, SplashRenderedWhileTheLoadingScreenIsUpIsShownAndStopsScaledTime)
{
    ADManager* manager = StartedManager();
    manager->LoadAndShowSplashAd();
    ASSERT_EQ(network->splashLoads.size(), 1u);
    const auto& load = network->splashLoads[0];
    EXPECT_EQ(load.timeoutMilliseconds, 3500);
    EXPECT_EQ(load.slot.codeId, engine::Settings::String("ads.splash_id", "?"));
    EXPECT_EQ(load.slot.expressViewAcceptedSize.width, 1200);
    // The same conversion as for the banner: 1560 pixels × 160 / 96 = 2600 units. The image size
    // below stays in pixels.
    EXPECT_EQ(load.slot.expressViewAcceptedSize.height, 2600);
    EXPECT_EQ(load.slot.imageAcceptedSize.width, 720);
    EXPECT_EQ(load.slot.imageAcceptedSize.height, 1560);
    EXPECT_EQ(load.slot.mediation.scenarioId, "ScenarioId");
    auto splash = network->RenderSplash(0);
    EXPECT_EQ(splash->shows, 1);
    EXPECT_EQ(manager->Splash(), splash.get());
    ASSERT_TRUE(splash->listener);
    splash->listener->OnAdWillShow(0);
    splash->listener->OnAdDidShow(0);
    // The reference values are taken after both show events, when the scale has already been
    // stopped.
    float gameTime = engine::Time::GameTime();
    float coolDown = manager->RateTime;
    Seconds(2);
    EXPECT_FLOAT_EQ(engine::Time::GameTime(), gameTime) << "scaled time stands still under the splash";
    EXPECT_FLOAT_EQ(manager->RateTime, coolDown);
    splash->listener->OnAdClose(engine::SplashCloseType::CountdownOver);
    // The scale is back as soon as the close event returns, without a frame in between.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(splash->disposals, 1);
    EXPECT_EQ(manager->Splash(), nullptr);
    Seconds(1);
    EXPECT_GT(engine::Time::GameTime(), gameTime + 0.9f);
}

TEST_F(ADManagerTest, SplashThatRendersAfterGameStartIsNotShown)
{
    ADManager* manager = StartedManager();
    manager->LoadAndShowSplashAd();
    // The game starts between the request and the answer. The manager must therefore look at the
    // state when the splash renders and not only when it is asked for.
    Common::MarkGameStarted();
    auto splash = network->RenderSplash(0);
    EXPECT_EQ(splash->shows, 0);
    EXPECT_EQ(manager->Splash(), splash.get()) << "it is kept until the next load";
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    manager->LoadAndShowSplashAd();
    // The kept splash is disposed as soon as a new load is requested, before that load is
    // answered, so the manager holds none in the meantime.
    EXPECT_EQ(splash->disposals, 1);
    EXPECT_EQ(manager->Splash(), nullptr);
}

TEST_F(ADManagerTest, FailedSplashLoadLeavesNoSplash)
{
    ADManager* manager = StartedManager();
    manager->LoadAndShowSplashAd();
    network->splashLoads[0].listener->OnSplashLoadFail(10003, "time-out");
    EXPECT_EQ(manager->Splash(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(ADManagerTest, LateCloseOfAnOlderSplashLeavesTheNewerOne)
{
    ADManager* manager = StartedManager();
    manager->LoadAndShowSplashAd();
    auto older = network->RenderSplash(0);
    older->listener->OnAdDidShow(0);
    // Asking again while the first splash is up disposes it, but its listener stays alive and can
    // still report.
    manager->LoadAndShowSplashAd();
    EXPECT_EQ(older->disposals, 1);
    auto newer = network->RenderSplash(1);
    // The close belongs to the disposed splash. A manager that cleared whatever splash it holds on
    // any close would drop the newer one here.
    older->listener->OnAdClose(engine::SplashCloseType::Unknown);
    EXPECT_EQ(manager->Splash(), newer.get());
    EXPECT_EQ(newer->disposals, 0);
}

// One kind of request made in debug mode. called is 0 for the banner because ShowBanner takes no
// callback.
struct DebugCase {
    const char* name;
    std::function<void(ADManager&, const CallBack&)> request;
    int called;
};

class ADManagerDebugTest : public ADManagerFixture, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(ADManagerDebugTest, NoAdIsShownAndRequestsCompleteAtOnce)
{
    ADManager* manager = StartedManager();
    manager->IsDebug = true;
    // Without this the interstitial would call back at once because of the cool-down, and the case
    // would pass even if debug mode did nothing.
    manager->RateTime = 0;
    int calls = 0;
    GetParam().request(*manager, Counter(calls));
    EXPECT_EQ(calls, GetParam().called);
    // The start-up load was made before IsDebug was set, so it is the only one allowed.
    EXPECT_EQ(network->rewardLoads.size(), 1u) << "only the start-up load";
    EXPECT_TRUE(network->bannerLoads.empty());
    EXPECT_TRUE(network->fullScreenLoads.empty());
    EXPECT_EQ(TipState(), "<no tip>");
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ADManagerDebugTest,
    ::testing::Values(DebugCase{"Reward", [](ADManager& m, const CallBack& c) { m.ShowRewardVideo(c); }, 1},
                      DebugCase{"Interstitial", [](ADManager& m, const CallBack& c) { m.ShowInterstitial(c); }, 1},
                      DebugCase{"Banner", [](ADManager& m, const CallBack&) { m.ShowBanner(true); }, 0}),
    [](const ::testing::TestParamInfo<DebugCase>& info) { return info.param.name; });

// The fake network and the ad keep their listeners longer than the manager lives. Each late event,
// be it a reward, a close or a finished load, must then do nothing and must not reach the
// destroyed component.
TEST_F(ADManagerTest, EventsAfterTheManagerIsGoneAreDropped)
{
    ADManager* manager = StartedManager();
    auto ad = network->FillReward(0);
    int granted = 0;
    manager->ShowRewardVideo(Counter(granted));
    engine::Scene::Destroy(engine::Scene::Find("Game/Ads"));
    Frame();
    EXPECT_EQ(ADManager::Instance(), nullptr);
    ad->listener->OnRewardArrived(true, 0, NoExtra());
    ad->listener->OnAdClose();
    network->rewardLoads[0].listener->OnRewardVideoAdLoad(std::make_shared<FakeRewardAd>());
    EXPECT_EQ(granted, 0);
    // A handled close would have asked for the next video, so a count of 1 shows that the close
    // was dropped as well.
    EXPECT_EQ(network->rewardLoads.size(), 1u);
}

TEST_F(ADManagerTest, TheStartSceneCarriesTheOneManager)
{
    engine::Scene::Clear();
    WireApp();
    // This flag is shared by the whole process and outlives the scene. It is cleared before the
    // build and again at the end, so the test neither inherits a state from earlier tests nor
    // leaves one behind.
    Game::InitState = false;
    auto scene = engine::Resources::LoadTemplate("Scenes/Game");
    ASSERT_NE(scene, nullptr);
    std::string error;
    engine::SceneObject* game = engine::TemplateBuilder::Build(scene->root, scene->path, nullptr, error);
    ASSERT_NE(game, nullptr) << error;
    ASSERT_NE(ADManager::Instance(), nullptr);
    EXPECT_EQ(ADManager::Instance()->Owner(), game);
    // A second start scene destroys its own copy; the first manager stays the one.
    ADManager* first = ADManager::Instance();
    engine::TemplateBuilder::Build(scene->root, scene->path, nullptr, error);
    // Destruction is deferred, so the duplicate is still around after the build; flushing removes
    // it before the check that the first manager is still the registered one.
    engine::Scene::FlushDestroyed();
    EXPECT_EQ(ADManager::Instance(), first);
    Game::InitState = false;
}
