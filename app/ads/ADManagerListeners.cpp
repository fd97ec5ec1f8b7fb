// The SDK's events as the ad manager answers them; each listener is created
// fresh for every load or registration and holds the manager weakly.
#include "app/ads/ADManager.h"
#include "app/core/Common.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace {

// Clears the caller's callback before running it, so that it runs once even
// when the callback itself leads to another show.
void RunOnce(CallBack& callBack)
{
    if (callBack.Empty())
        return;
    // The parameter refers to the manager's own member. Running a copy keeps the callable alive,
    // and a callback stored during the run is not wiped out afterwards.
    CallBack run = callBack;
    callBack = nullptr;
    run();
}

} // namespace

void ADManager::SplashAdListener::OnSplashLoadFail(int, const std::string&)
{
    if (ADManager* manager = adManager.Get())
        manager->DisposeSplash();
}

void ADManager::SplashAdListener::OnSplashLoadSuccess(std::shared_ptr<engine::SplashAd>)
{
    // The ad is not kept at this stage; the manager takes it in OnSplashRenderSuccess, once it can
    // be shown.
    engine::Log::Info("splash ad loaded");
}

void ADManager::SplashAdListener::OnSplashRenderSuccess(std::shared_ptr<engine::SplashAd> ad)
{
    ADManager* manager = adManager.Get();
    if (!manager || !ad)
        return;
    // Comparing first keeps a repeated event for the same splash from disposing the ad that is
    // about to be shown.
    if (manager->splashAd != ad)
        manager->DisposeSplash();
    manager->splashAd = ad;
    // The listener keeps the ad as a weak pointer, so registering it on that ad creates no
    // ownership cycle.
    ad->SetSplashInteractionListener(std::make_shared<SplashAdInteractionListener>(manager, ad));
    // Once the main screen is up the splash stays unshown until the next load disposes it.
    if (!Common::GameStart)
        ad->ShowSplashAd();
}

void ADManager::SplashAdListener::OnSplashRenderFail(int, const std::string&) {}

void ADManager::SplashAdInteractionListener::OnAdClicked(int) {}

void ADManager::SplashAdInteractionListener::OnAdDidShow(int)
{
    // Everything on scaled time waits while the splash is up.
    engine::Time::SetTimeScale(0);
}

void ADManager::SplashAdInteractionListener::OnAdWillShow(int) {}

void ADManager::SplashAdInteractionListener::OnAdClose(int)
{
    // The time scale is global, so it is restored before the manager is looked up. If it depended
    // on a live manager, a close after the scene has gone would leave scaled time stopped.
    engine::Time::SetTimeScale(1);
    ADManager* manager = adManger.Get();
    // lock() gives null once this listener's splash is destroyed, and null cannot equal the held
    // ad tested just before.
    if (manager && manager->splashAd && manager->splashAd == ownAd.lock())
        manager->DisposeSplash();
}

void ADManager::ExpressBannerAdListener::OnError(int, const std::string&) {}

void ADManager::ExpressBannerAdListener::OnBannerAdLoad(std::shared_ptr<engine::ExpressBannerAd> ad)
{
    ADManager* manager = adManager.Get();
    if (!manager || !ad) {
        // Without a manager nobody would own the loaded banner, so it is disposed on the spot.
        // Both video listeners do the same.
        if (ad)
            ad->Dispose();
        return;
    }
    if (manager->mExpressBannerAd != ad)
        manager->DisposeBanner();
    manager->mExpressBannerAd = ad;
    ad->SetSlideIntervalTime(30000);
    ad->SetExpressInteractionListener(std::make_shared<ExpressBannerInteractionListener>(manager));
    // The banner must already be stored here: ShowBanner(true) with none held starts another load,
    // whose listener would arrive at this point again, without end.
    if (manager->bannerShowState)
        manager->ShowBanner(true);
}

void ADManager::RewardVideoAdListener::OnError(int, const std::string&) {}

void ADManager::RewardVideoAdListener::OnRewardVideoAdLoad(std::shared_ptr<engine::RewardVideoAd> ad)
{
    ADManager* manager = adManager.Get();
    if (!manager || !ad) {
        if (ad)
            ad->Dispose();
        return;
    }
    if (manager->rewardAd != ad)
        manager->DisposeRewardAd();
    manager->rewardAd = ad;
    ad->SetRewardAdInteractionListener(std::make_shared<RewardAdInteractionListener>(manager));
}

void ADManager::RewardAdInteractionListener::OnAdClose()
{
    ADManager* manager = adManager.Get();
    if (!manager)
        return;
    // A shown video is not used again; the next one is requested right away so that a later
    // request can find it loaded. videoCallBack is left alone, so a reward reported after the
    // close still runs it.
    manager->DisposeRewardAd();
    manager->LoadReward();
}

void ADManager::RewardAdInteractionListener::OnRewardArrived(bool, int, const engine::RewardExtraInfo&)
{
    // RunOnce empties the member, so a second reward event for the same showing grants nothing
    // more.
    if (ADManager* manager = adManager.Get())
        RunOnce(manager->videoCallBack);
}

void ADManager::FullScreenVideoAdListener::OnError(int, const std::string&) {}

void ADManager::FullScreenVideoAdListener::OnFullScreenVideoAdLoad(std::shared_ptr<engine::FullScreenVideoAd> ad)
{
    ADManager* manager = adManager.Get();
    if (!manager || !ad) {
        if (ad)
            ad->Dispose();
        return;
    }
    if (manager->fullScreenVideoAd != ad)
        manager->DisposeFullScreenVideo();
    // The video is only held here; a later ShowInterstitial shows it.
    manager->fullScreenVideoAd = ad;
    ad->SetFullScreenVideoAdInteractionListener(std::make_shared<FullScreenAdInteractionListener>(manager));
}

void ADManager::FullScreenAdInteractionListener::OnAdShow() { engine::Log::Info("ad show"); }

void ADManager::FullScreenAdInteractionListener::OnAdClose()
{
    engine::Log::Error("the ad close");
    OnHandleDone();
}

void ADManager::FullScreenAdInteractionListener::OnVideoComplete()
{
    engine::Log::Info("video complete");
    OnHandleDone();
}

void ADManager::FullScreenAdInteractionListener::OnSkippedVideo()
{
    engine::Log::Info("skipped");
    OnHandleDone();
}

void ADManager::FullScreenAdInteractionListener::OnVideoError() { OnHandleDone(); }

// Close, completion, skip and error all end here. If one showing reports several of them, the
// first runs the callback and leaves it empty; each later one only disposes what is held by then
// and requests a new video.
void ADManager::FullScreenAdInteractionListener::OnHandleDone()
{
    ADManager* manager = adManager.Get();
    if (!manager)
        return;
    // Disposed before the callback runs, so that code called from it cannot find the used video
    // still held.
    manager->DisposeFullScreenVideo();
    RunOnce(manager->interCallBack);
    manager->LoadFullScreenVideoAd();
}
