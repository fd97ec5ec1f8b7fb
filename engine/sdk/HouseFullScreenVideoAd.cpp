/*
 * Shows a full-screen video once by opening an overlay and turning its events into listener calls.
 * The overlay's callbacks hold a copy of the listener slot, not the ad, so they still report after
 * the app has released it.
 */
#include "engine/sdk/HouseFullScreenVideoAd.h"

#include "engine/sdk/HouseAdOverlay.h"

namespace engine {

HouseFullScreenVideoAd::HouseFullScreenVideoAd(HouseCreative creative, float seconds, std::string sponsor)
    : creative_(std::move(creative)), seconds_(seconds), sponsor_(std::move(sponsor))
{
}

void HouseFullScreenVideoAd::SetFullScreenVideoAdInteractionListener(std::shared_ptr<FullScreenAdInteractionListener> listener)
{
    listener_.Set(std::move(listener));
}

void HouseFullScreenVideoAd::ShowFullScreenVideoAd()
{
    if (!TakeHouseAdShow(disposed_, shown_, "full-screen video"))
        return;
    auto slot = listener_;
    HouseAdOverlay::Events events;
    events.onShow = [slot] { slot.Call(&FullScreenAdInteractionListener::OnAdShow); };
    events.onClick = [slot] { slot.Call(&FullScreenAdInteractionListener::OnAdVideoBarClick); };
    events.onComplete = [slot] { slot.Call(&FullScreenAdInteractionListener::OnVideoComplete); };
    // An early close arrives with completed false and sends OnSkippedVideo before OnAdClose;
    // otherwise OnAdClose goes out alone.
    events.onClose = [slot](bool completed) {
        if (!completed)
            slot.Call(&FullScreenAdInteractionListener::OnSkippedVideo);
        slot.Call(&FullScreenAdInteractionListener::OnAdClose);
    };
    overlay_ = HouseAdOverlay::Open(HouseOverlayKind::FullScreenVideo, creative_, seconds_, sponsor_, std::move(events));
}

// Only blocks a later show; an overlay already open stays up.
void HouseFullScreenVideoAd::Dispose() { disposed_ = true; }

} // namespace engine
