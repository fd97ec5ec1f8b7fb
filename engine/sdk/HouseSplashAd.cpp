#include "engine/sdk/HouseSplashAd.h"

#include "engine/core/Log.h"
#include "engine/sdk/HouseAdOverlay.h"
#include "engine/sdk/SdkDispatch.h"

namespace engine {

HouseSplashAd::HouseSplashAd(HouseCreative creative, float seconds, std::string sponsor)
    : creative_(std::move(creative)), seconds_(seconds), sponsor_(std::move(sponsor)),
      listener_(std::make_shared<std::shared_ptr<SplashAdInteractionListener>>())
{
}

void HouseSplashAd::SetSplashInteractionListener(std::shared_ptr<SplashAdInteractionListener> listener)
{
    *listener_ = std::move(listener);
}

void HouseSplashAd::ShowSplashAd()
{
    if (disposed_) {
        Log::Warning("house ad network: a disposed splash ad cannot be shown");
        return;
    }
    if (shown_) {
        Log::Warning("house ad network: a splash ad is shown once; load another");
        return;
    }
    shown_ = true;
    auto slot = listener_;
    HouseAdOverlay::Events events;
    events.onShow = [slot] {
        if (auto listener = *slot)
            listener->OnAdWillShow(0);
        if (auto listener = *slot)
            listener->OnAdDidShow(0);
    };
    events.onClick = [slot] {
        if (auto listener = *slot)
            listener->OnAdClicked(0);
    };
    events.onClose = [slot](bool completed) {
        if (auto listener = *slot)
            listener->OnAdClose(completed ? SplashCloseType::CountdownOver : SplashCloseType::ClickSkip);
    };
    overlay_ = HouseAdOverlay::Open(HouseOverlayKind::Splash, creative_, seconds_, sponsor_, std::move(events));
}

void HouseSplashAd::Dispose()
{
    disposed_ = true;
    HouseAdOverlay* overlay = overlay_.Get();
    if (!overlay)
        return;
    // A splash taken down by the app still says so, so that whatever its showing
    // paused is resumed.
    overlay->Dismiss();
    auto slot = listener_;
    SdkDispatch::Later(0, [slot] {
        if (auto listener = *slot)
            listener->OnAdClose(SplashCloseType::Unknown);
    });
}

} // namespace engine
