/*
 * Translates the overlay's show, click, complete and close events into calls on the full-screen
 * listener, while the base class keeps the one-show and disposed rules.
 */
#include "engine/sdk/house/HouseFullScreenVideoAd.h"

namespace engine {

HouseFullScreenVideoAd::HouseFullScreenVideoAd(HouseCreative creative, float seconds, std::string sponsor)
    : HouseVideoAd(HouseOverlayKind::FullScreenVideo, "full-screen video", std::move(creative), seconds, std::move(sponsor))
{
}

void HouseFullScreenVideoAd::SetFullScreenVideoAdInteractionListener(std::shared_ptr<FullScreenAdInteractionListener> listener)
{
    SetListener(std::move(listener));
}

void HouseFullScreenVideoAd::ShowFullScreenVideoAd()
{
    // The lambdas hold a copy of the slot and not the ad, so they work after the ad is gone and
    // also reach a listener set after the show.
    auto slot = listener_;
    HouseAdOverlay::Events events;
    events.onShow = [slot] { slot.Call(&FullScreenAdInteractionListener::OnAdShow); };
    events.onClick = [slot] { slot.Call(&FullScreenAdInteractionListener::OnAdVideoBarClick); };
    events.onComplete = [slot] { slot.Call(&FullScreenAdInteractionListener::OnVideoComplete); };
    events.onClose = [slot](bool completed) {
        // The skip goes out before the close, because the slot is emptied once this handler
        // returns.
        if (!completed)
            slot.Call(&FullScreenAdInteractionListener::OnSkippedVideo);
        slot.Call(&FullScreenAdInteractionListener::OnAdClose);
    };
    OpenOverlay(std::move(events));
}

void HouseFullScreenVideoAd::Dispose() { MarkDisposed(); }

} // namespace engine
