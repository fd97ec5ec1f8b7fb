/*
 * Shows a splash once through an overlay and reports how it ended. Unlike the video ads, disposing
 * of a splash takes down the overlay, and the close is then reported from here through
 * SdkDispatch.
 */
#include "engine/sdk/HouseSplashAd.h"

#include "engine/sdk/HouseAdOverlay.h"
#include "engine/sdk/SdkDispatch.h"

namespace engine {

HouseSplashAd::HouseSplashAd(HouseCreative creative, float seconds, std::string sponsor)
    : creative_(std::move(creative)), seconds_(seconds), sponsor_(std::move(sponsor))
{
}

void HouseSplashAd::SetSplashInteractionListener(std::shared_ptr<SplashAdInteractionListener> listener)
{
    listener_.Set(std::move(listener));
}

void HouseSplashAd::ShowSplashAd()
{
    if (!TakeHouseAdShow(disposed_, shown_, "splash ad"))
        return;
    auto slot = listener_;
    HouseAdOverlay::Events events;
    // The overlay has one show event, so both listener calls are made from it, in this order.
    events.onShow = [slot] {
        slot.Call(&SplashAdInteractionListener::OnAdWillShow, 0);
        slot.Call(&SplashAdInteractionListener::OnAdDidShow, 0);
    };
    events.onClick = [slot] { slot.Call(&SplashAdInteractionListener::OnAdClicked, 0); };
    events.onClose = [slot](bool completed) {
        slot.Call(&SplashAdInteractionListener::OnAdClose, completed ? SplashCloseType::CountdownOver : SplashCloseType::ClickSkip);
    };
    overlay_ = HouseAdOverlay::Open(HouseOverlayKind::Splash, creative_, seconds_, sponsor_, std::move(events));
}

// With no overlay up, because the splash was never shown or has already gone, this only blocks a
// later show and reports nothing.
void HouseSplashAd::Dispose()
{
    disposed_ = true;
    HouseAdOverlay* overlay = overlay_.Get();
    if (!overlay)
        return;
    // A splash taken down by the app still says so, so that whatever its showing
    // paused is resumed.
    overlay->Dismiss();
    // The copied slot keeps the listener reachable if the ad is destroyed before the queued call
    // runs; queuing also keeps OnAdClose out of Dispose() itself.
    auto slot = listener_;
    SdkDispatch::Later(0, [slot] {
        slot.Call(&SplashAdInteractionListener::OnAdClose, SplashCloseType::Unknown);
    });
}

} // namespace engine
