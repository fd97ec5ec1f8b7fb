/*
 * Requests, holds and shows the app's ads. Awake claims the shared instance, Start configures the
 * network and starts it, and the start's callback runs LoadAD, which asks for the first rewarded
 * video. Each load gives back the held ad of its kind, fills a slot and passes a new listener to
 * the network; the Show methods then use the held ad, or ask for a load when there is none.
 * Callers' callbacks wait in videoCallBack and interCallBack while a video is up.
 */
#include "app/ads/ADManager.h"

#include "app/ads/MediationLocalConfig.h"
#include "app/core/TipNotice.h"
#include "engine/core/Log.h"
#include "engine/core/ShortText.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"

namespace {

// Placeholder labels of the user segment, the reward extras and the banner's ids.
constexpr const char* RewardServerExtra = "woodenfish-reward-extra";
constexpr const char* RewardNetworkData = "woodenfish-network-data";
constexpr const char* BannerScenarioId = "banner-m-scenarioId";
constexpr const char* BannerMiniProgramId = "banner-m-wxAppId";

// An unset key gives an empty string.
std::string Setting(const char* key) { return engine::Settings::String(key, ""); }

// Pixels per density-independent unit (160 per inch).
float DisplayDensity()
{
    // A screen that reports no dpi counts as density 1, so callers can divide by the result and
    // sizes stay in pixels. 480 dpi gives 3.
    float dpi = engine::Screen::Dpi();
    return dpi > 0 ? dpi / 160.0f : 1.0f;
}

} // namespace

// The ids and the debug flag are read once here; a setting changed later does not reach a living
// manager.
ADManager::ADManager()
    : IsDebug(engine::Settings::Bool("ads.is_debug", false)), appId(Setting("ads.app_id")),
      splashId(Setting("ads.splash_id")), bannerId(Setting("ads.banner_id")), videoId(Setting("ads.video_id")),
      interstitialId(Setting("ads.interstitial_id"))
{
}

void ADManager::Awake()
{
    // The first live manager keeps the claim. A duplicate leaves the handle alone, and Start's
    // comparison then keeps it from initialising the SDK again.
    if (instance && instance.Get() != this) {
        engine::Log::Warning("a second ADManager is ignored; the app has one");
        return;
    }
    instance = this;
}

void ADManager::Start()
{
    if (instance.Get() == this)
        InitSDK();
}

void ADManager::Update()
{
    // Stops at the first value below zero: 0.01 less a 0.016 frame leaves -0.006, which stays.
    // ShowInterstitial tests for above zero, so that counts as over.
    if (RateTime >= 0)
        RateTime -= engine::Time::DeltaTime();
}

void ADManager::InitSDK()
{
    engine::AdConfig config;
    config.appId = appId;
    // The app's general display name stands in when no name is set for ads.
    config.appName = engine::ShortText::Cut(
        engine::Settings::String("ads.display_name", engine::Settings::String("app.display_name", "")), 64);
    config.useMediation = true;
    config.debug = false;
    config.themeStatus = 0;
    config.allowShowNotify = true;
    config.supportMultiProcess = false;
    config.directDownloadNetworkTypes = {engine::AdNetworkType::Wifi, engine::AdNetworkType::G3,
                                         engine::AdNetworkType::G4};
    config.mediation = GetMediationConfig();
    config.privacy = GetPrivacyConfiguration();
    config.ageGroup = 0;
    config.paid = false;
    config.titleBarTheme = 0;
    engine::AdNetwork& network = engine::AdNetwork::Instance();
    // Init takes the finished config, so every field, mediation and privacy included, must be set
    // before this call, and Start comes after it.
    network.Init(config);
    // The start reports back later, when this component may be gone; the handle then yields null
    // and the result is dropped.
    engine::Handle<ADManager> self(this);
    network.Start([self](bool success, const std::string& message) {
        if (ADManager* manager = self.Get())
            manager->SdkInitCallback(success, message);
    });
}

engine::AdPrivacyConfig ADManager::GetPrivacyConfiguration()
{
    engine::AdPrivacyConfig privacy;
    privacy.canUsePhoneState = false;
    privacy.canUseLocation = false;
    privacy.location = engine::AdLocation{39.4, 115.7};
    privacy.mediation.canUseOaid = true;
    privacy.mediation.limitPersonalAds = false;
    privacy.mediation.programmaticRecommend = false;
    return privacy;
}

engine::MediationConfig ADManager::GetMediationConfig()
{
    engine::MediationConfig mediation;
    mediation.customLocalConfig = MediationLocalConfig::CONFIG_JSON_STR();
    mediation.userInfo.age = 18;
    mediation.userInfo.gender = "male";
    mediation.userInfo.channel = "channel-label";
    mediation.userInfo.subChannel = "sub-channel-label";
    mediation.userInfo.userId = "user-label";
    mediation.userInfo.userValueGroup = "value-group-label";
    mediation.userInfo.customInfos = {{"customKey", "customValue"}};
    return mediation;
}

void ADManager::SdkInitCallback(bool, const std::string&)
{
    // The first rewarded video is asked for whether the start succeeded or not.
    engine::Tasks::Start(LoadAD(engine::Handle<ADManager>(this)), Owner());
}

// Static with the handle by value: the coroutine frame keeps its own copy, where a member
// coroutine would keep only a raw this across the wait.
engine::Task ADManager::LoadAD(engine::Handle<ADManager> self)
{
    ADManager* manager = self.Get();
    if (!manager)
        co_return;
    manager->LoadReward();
    // The wait time is read before the coroutine suspends, and the manager is not touched
    // afterwards.
    co_await engine::WaitForSeconds{manager->waitTime};
}

void ADManager::LoadReward()
{
    // From here until the new video arrives rewardAd is null, so ShowRewardVideo answers with the
    // tip.
    DisposeRewardAd();
    engine::AdSlot slot;
    slot.codeId = videoId;
    slot.userId = "user123";
    slot.orientation = engine::AdOrientation::Vertical;
    slot.rewardName = "激励";
    slot.rewardAmount = 777;
    slot.mediaExtra = "media_extra";
    slot.mediation.extraObject = {{engine::MediationExtraKey::RewardCustomData, RewardServerExtra},
                                  {engine::MediationExtraKey::NetworkCustomData, RewardNetworkData}};
    slot.mediation.scenarioId = "reward-m-scenarioId";
    slot.mediation.bidNotify = true;
    slot.mediation.useSurfaceView = false;
    engine::AdNetwork::Instance().CreateAdNative()->LoadRewardVideoAd(slot, std::make_shared<RewardVideoAdListener>(this));
}

// In debug mode the callback runs at once, without the SDK. Otherwise it is kept only if a video
// is held; on the tip path it is dropped, and the caller has to ask again once a video has loaded.
void ADManager::ShowRewardVideo(const CallBack& callBack)
{
    if (IsDebug) {
        if (!callBack.Empty())
            callBack();
        return;
    }
    if (rewardAd) {
        // Stored before the show call, so the callback is in place for whatever event the video
        // raises.
        videoCallBack = callBack;
        rewardAd->ShowRewardVideoAd();
        return;
    }
    TipNotice::Show("广告还在准备中!");
    LoadReward();
}

// The callback runs at once in debug mode, during the cool-down and when no video is held, so a
// caller can put its next step there in every case.
void ADManager::ShowInterstitial(const CallBack& callBack)
{
    if (IsDebug || RateTime > 0) {
        if (!callBack.Empty())
            callBack();
        return;
    }
    if (fullScreenVideoAd) {
        interCallBack = callBack;
        // The cool-down runs from the moment of showing, not from the close: 3000 scaled seconds,
        // or 50 minutes at normal speed.
        RateTime = CoolDownSeconds;
        fullScreenVideoAd->ShowFullScreenVideoAd();
        return;
    }
    if (!callBack.Empty())
        callBack();
    // This load serves a later call. RateTime is left as it is, so the next call can show the
    // video as soon as it has arrived.
    LoadFullScreenVideoAd();
}

void ADManager::LoadFullScreenVideoAd()
{
    DisposeFullScreenVideo();
    engine::AdSlot slot;
    slot.supportDeepLink = true;
    slot.imageAcceptedSize = {1080, 1920};
    slot.codeId = interstitialId;
    slot.orientation = engine::AdOrientation::Vertical;
    slot.mediation.muted = true;
    slot.mediation.volume = 0.7f;
    slot.mediation.scenarioId = "ScenarioId";
    slot.mediation.useSurfaceView = false;
    slot.mediation.bidNotify = true;
    engine::AdNetwork::Instance().CreateAdNative()->LoadFullScreenVideoAd(
        slot, std::make_shared<FullScreenVideoAdListener>(this));
}

void ADManager::ShowBanner(bool state)
{
    if (IsDebug)
        return;
    if (state) {
        // The y position is the banner's top edge counted from the top of the screen: 2250 on a
        // screen 2400 pixels high.
        if (mExpressBannerAd)
            mExpressBannerAd->ShowExpressAd(0, float(engine::Screen::Height()) - BannerBottomSpace);
        else
            LoadExpressBannerAd(true);
        return;
    }
    // The banner is given back, not hidden, so showing it again means a new load.
    DisposeBanner();
}

void ADManager::LoadExpressBannerAd(bool showState)
{
    // Kept in a member because the load finishes later, after this call's argument is gone.
    bannerShowState = showState;
    DisposeBanner();
    // The slot wants density-independent units at a ratio of 250 to 50. A screen 1080 pixels wide
    // at 480 dpi gives 1080 / 3 = 360 wide and 360 / 250 * 50 = 72 high.
    int width = int(float(engine::Screen::Width()) / DisplayDensity());
    int height = int(float(width) / 250.0f * 50.0f);
    engine::AdSlot slot;
    slot.codeId = bannerId;
    slot.slideIntervalTime = 30;
    slot.expressViewAcceptedSize = {width, height};
    slot.mediation.bidNotify = true;
    slot.mediation.scenarioId = BannerScenarioId;
    slot.mediation.wxAppId = BannerMiniProgramId;
    slot.mediation.allowShowCloseBtn = false;
    slot.mediation.muted = true;
    slot.mediation.volume = 0.7f;
    engine::AdNetwork::Instance().CreateAdNative()->LoadExpressBannerAd(slot,
                                                                        std::make_shared<ExpressBannerAdListener>(this));
}

void ADManager::LoadAndShowSplashAd()
{
    DisposeSplash();
    // The platform's display density: on a phone the display metrics' density,
    // which is its dots per inch over 160.
    float density = DisplayDensity();
    int width = engine::Screen::Width();
    int height = engine::Screen::Height();
    engine::AdSlot slot;
    slot.codeId = splashId;
    // Adding 0.5 before the cut to int rounds to the nearest unit: 1080 by 2340 pixels at density
    // 2.75 gives 393 by 851, where plain truncation would give 392 by 850. The image size below
    // stays in pixels.
    slot.expressViewAcceptedSize = {int(float(width) / density + 0.5f), int(float(height) / density + 0.5f)};
    slot.imageAcceptedSize = {width, height};
    slot.mediation.scenarioId = "ScenarioId";
    slot.mediation.bidNotify = true;
    engine::AdNetwork::Instance().CreateAdNative()->LoadSplashAd(slot, std::make_shared<SplashAdListener>(this),
                                                                 SplashTimeoutMs);
}

// The move empties the member before Dispose runs, so code reached from Dispose finds no held ad,
// and a second call does nothing. The other three Dispose methods keep the same order.
void ADManager::DisposeRewardAd()
{
    if (auto ad = std::move(rewardAd))
        ad->Dispose();
}

void ADManager::DisposeBanner()
{
    if (auto ad = std::move(mExpressBannerAd))
        ad->Dispose();
}

void ADManager::DisposeSplash()
{
    if (auto ad = std::move(splashAd))
        ad->Dispose();
}

void ADManager::DisposeFullScreenVideo()
{
    if (auto ad = std::move(fullScreenVideoAd))
        ad->Dispose();
}
