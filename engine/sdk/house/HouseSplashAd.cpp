/*
 * Translates the overlay's events into splash listener calls, telling a finished count-down from a
 * skip by the completed flag, and reports a close of its own when the app disposes a splash that
 * is still up.
 */
#include "engine/sdk/house/HouseSplashAd.h"

#include "engine/sdk/house/SdkDispatch.h"

namespace engine {

HouseSplashAd::HouseSplashAd(HouseCreative creative, float seconds, std::string sponsor)
    : HouseVideoAd(HouseOverlayKind::Splash, "splash ad", std::move(creative), seconds, std::move(sponsor))
{
}

void HouseSplashAd::SetSplashInteractionListener(std::shared_ptr<SplashAdInteractionListener> listener)
{
    SetListener(std::move(listener));
}

void HouseSplashAd::ShowSplashAd()
{
    auto slot = listener_;
    HouseAdOverlay::Events events;
    events.onShow = [slot] {
        slot.Call(&SplashAdInteractionListener::OnAdWillShow, 0);
        slot.Call(&SplashAdInteractionListener::OnAdDidShow, 0);
    };
    events.onClick = [slot] { slot.Call(&SplashAdInteractionListener::OnAdClicked, 0); };
    events.onClose = [slot](bool completed) {
        slot.Call(&SplashAdInteractionListener::OnAdClose, completed ? SplashCloseType::CountdownOver : SplashCloseType::ClickSkip);
    };
    OpenOverlay(std::move(events));
}

void HouseSplashAd::Dispose()
{
    // Must come before Dismiss: it empties the slot only when no overlay is up, so here the
    // listener stays in place for the close below.
    MarkDisposed();
    HouseAdOverlay* overlay = Overlay();
    if (!overlay)
        return;
    // A splash taken down by the app still says so, so that whatever its showing
    // paused is resumed.
    overlay->Dismiss();
    auto slot = listener_;
    // The lambda holds the slot, so the ad itself may be destroyed before it runs. Clearing comes
    // after the call, since an empty slot calls nobody.
    SdkDispatch::Later(0, [slot] {
        slot.Call(&SplashAdInteractionListener::OnAdClose, SplashCloseType::Unknown);
        slot.Clear();
    });
}

} // namespace engine
