#include "engine/sdk/HouseRewardVideoAd.h"

#include "engine/core/Log.h"
#include "engine/sdk/HouseAdOverlay.h"

namespace engine {

HouseRewardVideoAd::HouseRewardVideoAd(HouseCreative creative, RewardExtraInfo reward, float seconds, std::string sponsor)
    : creative_(std::move(creative)), reward_(std::move(reward)), seconds_(seconds), sponsor_(std::move(sponsor)),
      listener_(std::make_shared<std::shared_ptr<RewardAdInteractionListener>>())
{
}

void HouseRewardVideoAd::SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener)
{
    *listener_ = std::move(listener);
}

void HouseRewardVideoAd::ShowRewardVideoAd()
{
    if (disposed_) {
        Log::Warning("house ad network: a disposed rewarded video cannot be shown");
        return;
    }
    if (shown_) {
        Log::Warning("house ad network: a rewarded video is shown once; load another");
        return;
    }
    shown_ = true;
    auto slot = listener_;
    RewardExtraInfo reward = reward_;
    HouseAdOverlay::Events events;
    events.onShow = [slot] {
        if (auto listener = *slot)
            listener->OnAdShow();
    };
    events.onClick = [slot] {
        if (auto listener = *slot)
            listener->OnAdVideoBarClick();
    };
    events.onComplete = [slot, reward] {
        if (auto listener = *slot)
            listener->OnVideoComplete();
        if (auto listener = *slot)
            listener->OnRewardArrived(true, 0, reward);
    };
    events.onClose = [slot](bool completed) {
        auto listener = *slot;
        if (listener && !completed)
            listener->OnVideoSkip();
        if ((listener = *slot))
            listener->OnAdClose();
    };
    overlay_ = HouseAdOverlay::Open(HouseOverlayKind::RewardVideo, creative_, seconds_, sponsor_, std::move(events));
}

void HouseRewardVideoAd::Dispose() { disposed_ = true; }

} // namespace engine
