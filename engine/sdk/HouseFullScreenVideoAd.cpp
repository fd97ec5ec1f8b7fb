#include "engine/sdk/HouseFullScreenVideoAd.h"

#include "engine/core/Log.h"
#include "engine/sdk/HouseAdOverlay.h"

namespace engine {

HouseFullScreenVideoAd::HouseFullScreenVideoAd(HouseCreative creative, float seconds, std::string sponsor)
    : creative_(std::move(creative)), seconds_(seconds), sponsor_(std::move(sponsor)),
      listener_(std::make_shared<std::shared_ptr<FullScreenAdInteractionListener>>())
{
}

void HouseFullScreenVideoAd::SetFullScreenVideoAdInteractionListener(std::shared_ptr<FullScreenAdInteractionListener> listener)
{
    *listener_ = std::move(listener);
}

void HouseFullScreenVideoAd::ShowFullScreenVideoAd()
{
    if (disposed_) {
        Log::Warning("house ad network: a disposed full-screen video cannot be shown");
        return;
    }
    if (shown_) {
        Log::Warning("house ad network: a full-screen video is shown once; load another");
        return;
    }
    shown_ = true;
    auto slot = listener_;
    HouseAdOverlay::Events events;
    events.onShow = [slot] {
        if (auto listener = *slot)
            listener->OnAdShow();
    };
    events.onClick = [slot] {
        if (auto listener = *slot)
            listener->OnAdVideoBarClick();
    };
    events.onComplete = [slot] {
        if (auto listener = *slot)
            listener->OnVideoComplete();
    };
    events.onClose = [slot](bool completed) {
        auto listener = *slot;
        if (listener && !completed)
            listener->OnSkippedVideo();
        if ((listener = *slot))
            listener->OnAdClose();
    };
    overlay_ = HouseAdOverlay::Open(HouseOverlayKind::FullScreenVideo, creative_, seconds_, sponsor_, std::move(events));
}

void HouseFullScreenVideoAd::Dispose() { disposed_ = true; }

} // namespace engine
