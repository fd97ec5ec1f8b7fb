#pragma once
// The app's side of the advertising SDK: one component of the start scene that
// initialises the network, keeps at most one loaded ad of each kind (splash,
// express banner, rewarded video, full-screen video), reloads the videos after
// each use, and turns the SDK's listener events into the app's plain CallBack.
// The main screen reaches it through ADManager::Instance().
//
// Every SDK event arrives on the main thread in a later frame. Listeners hold
// the manager weakly, so an event that comes after the scene is gone is
// dropped. An ad that arrives while an older one of its kind is still held
// replaces it and the older one is handed back, so nothing stays on screen
// that the manager can no longer take down.
#include "app/core/CallBack.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sdk/AdConfig.h"
#include "engine/sdk/ExpressBannerAd.h"
#include "engine/sdk/FullScreenVideoAd.h"
#include "engine/sdk/RewardVideoAd.h"
#include "engine/sdk/SplashAd.h"
#include "engine/time/Task.h"

#include <memory>
#include <string>

class ADManager : public engine::Component {
public:
    static constexpr float CoolDownSeconds = 3000;   // scaled time between two full-screen videos
    static constexpr float BannerBottomSpace = 150;  // screen pixels from the banner's top to the screen's bottom
    static constexpr int SplashTimeoutMs = 3500;

    // The live manager, or nullptr when the start scene has none.
    static ADManager* Instance() { return instance.Get(); }

    ADManager();

    // Shows the rewarded video; `callBack` runs once when the SDK reports the
    // reward. Without a loaded video: the tip "广告还在准备中!" and a new load.
    void ShowRewardVideo(const CallBack& callBack);
    void LoadReward();
    // Shows the full-screen video when one is loaded and the cool-down is over;
    // `callBack` runs when the video is over, or at once when none is shown.
    void ShowInterstitial(const CallBack& callBack);
    // Shows (true) or removes (false) the express banner at the bottom.
    void ShowBanner(bool state);
    // Loads the splash ad and shows it if the loading screen is still up.
    void LoadAndShowSplashAd();

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsDebug = false;     // ads.is_debug: no ad is shown, rewards and full-screen requests complete at once
    float RateTime = CoolDownSeconds;   // seconds left of the full-screen cool-down; counts down on scaled time

    // What the manager holds, for the app's diagnostics and tests.
    engine::RewardVideoAd* RewardAd() const { return rewardAd.get(); }
    engine::ExpressBannerAd* BannerAd() const { return mExpressBannerAd.get(); }
    engine::SplashAd* Splash() const { return splashAd.get(); }
    engine::FullScreenVideoAd* FullScreenAd() const { return fullScreenVideoAd.get(); }
    bool BannerShowState() const { return bannerShowState; }

    class SplashAdListener;
    class SplashAdInteractionListener;
    class ExpressBannerAdListener;
    class ExpressBannerInteractionListener;
    class RewardVideoAdListener;
    class RewardAdInteractionListener;
    class FullScreenVideoAdListener;
    class FullScreenAdInteractionListener;

private:
    void InitSDK();
    void SdkInitCallback(bool success, const std::string& message);
    static engine::AdPrivacyConfig GetPrivacyConfiguration();
    static engine::MediationConfig GetMediationConfig();
    static engine::Task LoadAD(engine::Handle<ADManager> self);
    void LoadExpressBannerAd(bool showState);
    void LoadFullScreenVideoAd();

    void DisposeRewardAd();
    void DisposeBanner();
    void DisposeSplash();
    void DisposeFullScreenVideo();

    static inline engine::Handle<ADManager> instance;

    std::string appId;            // ads.app_id: 7 digits
    std::string splashId;         // ads.splash_id: 9 digits
    std::string bannerId;         // ads.banner_id
    std::string videoId;          // ads.video_id (rewarded video)
    std::string interstitialId;   // ads.interstitial_id (full-screen video)
    float waitTime = 0.2f;        // seconds, scaled: pause at the end of the start-up load
    CallBack interCallBack;       // the caller's, while a full-screen video is shown
    CallBack videoCallBack;       // the caller's, while a rewarded video is shown
    bool bannerShowState = false; // the banner being loaded is shown as soon as it has loaded
    std::shared_ptr<engine::RewardVideoAd> rewardAd;
    std::shared_ptr<engine::ExpressBannerAd> mExpressBannerAd;
    std::shared_ptr<engine::SplashAd> splashAd;
    std::shared_ptr<engine::FullScreenVideoAd> fullScreenVideoAd;
};

class ADManager::SplashAdListener : public engine::SplashAdListener {
public:
    explicit SplashAdListener(ADManager* example) : adManager(example) {}
    void OnSplashLoadFail(int code, const std::string& message) override;
    void OnSplashLoadSuccess(std::shared_ptr<engine::SplashAd> ad) override;
    void OnSplashRenderSuccess(std::shared_ptr<engine::SplashAd> ad) override;
    void OnSplashRenderFail(int code, const std::string& message) override;

private:
    engine::Handle<ADManager> adManager;
};

class ADManager::SplashAdInteractionListener : public engine::SplashAdInteractionListener {
public:
    // `ad`: the splash this listener is registered on; a late close of an older
    // splash must not take down a newer one.
    SplashAdInteractionListener(ADManager* example, std::weak_ptr<engine::SplashAd> ad)
        : adManger(example), ownAd(std::move(ad))
    {
    }
    void OnAdClicked(int type) override;
    void OnAdDidShow(int type) override;
    void OnAdWillShow(int type) override;
    void OnAdClose(int type) override;

private:
    engine::Handle<ADManager> adManger;
    std::weak_ptr<engine::SplashAd> ownAd;
};

class ADManager::ExpressBannerAdListener : public engine::ExpressBannerAdListener {
public:
    explicit ExpressBannerAdListener(ADManager* example) : adManager(example) {}
    void OnError(int code, const std::string& message) override;
    void OnBannerAdLoad(std::shared_ptr<engine::ExpressBannerAd> ad) override;

private:
    engine::Handle<ADManager> adManager;
};

class ADManager::ExpressBannerInteractionListener : public engine::ExpressBannerInteractionListener {
public:
    explicit ExpressBannerInteractionListener(ADManager* example) : adManager(example) {}

private:
    engine::Handle<ADManager> adManager;
};

class ADManager::RewardVideoAdListener : public engine::RewardVideoAdListener {
public:
    explicit RewardVideoAdListener(ADManager* example) : adManager(example) {}
    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(std::shared_ptr<engine::RewardVideoAd> ad) override;

private:
    engine::Handle<ADManager> adManager;
};

class ADManager::RewardAdInteractionListener : public engine::RewardAdInteractionListener {
public:
    explicit RewardAdInteractionListener(ADManager* example) : adManager(example) {}
    void OnAdClose() override;
    void OnRewardArrived(bool isRewardValid, int rewardType, const engine::RewardExtraInfo& extraInfo) override;

private:
    engine::Handle<ADManager> adManager;
};

class ADManager::FullScreenVideoAdListener : public engine::FullScreenVideoAdListener {
public:
    explicit FullScreenVideoAdListener(ADManager* example) : adManager(example) {}
    void OnError(int code, const std::string& message) override;
    void OnFullScreenVideoAdLoad(std::shared_ptr<engine::FullScreenVideoAd> ad) override;

private:
    engine::Handle<ADManager> adManager;
};

class ADManager::FullScreenAdInteractionListener : public engine::FullScreenAdInteractionListener {
public:
    explicit FullScreenAdInteractionListener(ADManager* example) : adManager(example) {}
    void OnAdShow() override;
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnSkippedVideo() override;
    void OnVideoError() override;

private:
    // Hands the video back, runs the caller's callback once, loads the next.
    void OnHandleDone();

    engine::Handle<ADManager> adManager;
};
