/*
 * Translates the overlay's events into calls on the reward listener and adds the reward when the
 * count-down completes; the base class decides whether the ad may be shown.
 */
#include "engine/sdk/house/HouseRewardVideoAd.h"

namespace engine {

HouseRewardVideoAd::HouseRewardVideoAd(HouseCreative creative, RewardExtraInfo reward, float seconds, std::string sponsor)
    : HouseVideoAd(HouseOverlayKind::RewardVideo, "rewarded video", std::move(creative), seconds, std::move(sponsor)), reward_(std::move(reward))
{
}

void HouseRewardVideoAd::SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener)
{
    SetListener(std::move(listener));
}

void HouseRewardVideoAd::ShowRewardVideoAd()
{
    auto slot = listener_;
    // Copied into the completion handler, which holds no pointer to the ad and may run after it is
    // gone.
    RewardExtraInfo reward = reward_;
    HouseAdOverlay::Events events;
    events.onShow = [slot] { slot.Call(&RewardAdInteractionListener::OnAdShow); };
    events.onClick = [slot] { slot.Call(&RewardAdInteractionListener::OnAdVideoBarClick); };
    // The only place that grants the reward. The close handler reports a skip at most, so a close
    // with completed false never leads to OnRewardArrived.
    events.onComplete = [slot, reward] {
        slot.Call(&RewardAdInteractionListener::OnVideoComplete);
        slot.Call(&RewardAdInteractionListener::OnRewardArrived, true, 0, reward);
    };
    events.onClose = [slot](bool completed) {
        if (!completed)
            slot.Call(&RewardAdInteractionListener::OnVideoSkip);
        slot.Call(&RewardAdInteractionListener::OnAdClose);
    };
    OpenOverlay(std::move(events));
}

void HouseRewardVideoAd::Dispose() { MarkDisposed(); }

} // namespace engine
