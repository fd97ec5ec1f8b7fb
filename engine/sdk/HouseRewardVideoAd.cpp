/*
 * Shows a rewarded video once by opening an overlay whose events become listener calls. The reward
 * is tied to the overlay's completion event, not to its closing. The callbacks capture the
 * listener slot and the reward by value, so they do not need the ad to stay alive.
 */
#include "engine/sdk/HouseRewardVideoAd.h"

#include "engine/sdk/HouseAdOverlay.h"

namespace engine {

HouseRewardVideoAd::HouseRewardVideoAd(HouseCreative creative, RewardExtraInfo reward, float seconds, std::string sponsor)
    : creative_(std::move(creative)), reward_(std::move(reward)), seconds_(seconds), sponsor_(std::move(sponsor))
{
}

void HouseRewardVideoAd::SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener)
{
    listener_.Set(std::move(listener));
}

void HouseRewardVideoAd::ShowRewardVideoAd()
{
    if (!TakeHouseAdShow(disposed_, shown_, "rewarded video"))
        return;
    auto slot = listener_;
    RewardExtraInfo reward = reward_;
    HouseAdOverlay::Events events;
    events.onShow = [slot] { slot.Call(&RewardAdInteractionListener::OnAdShow); };
    events.onClick = [slot] { slot.Call(&RewardAdInteractionListener::OnAdVideoBarClick); };
    // Completion is reported first, then the reward as valid with type 0, while the overlay may
    // still be open.
    events.onComplete = [slot, reward] {
        slot.Call(&RewardAdInteractionListener::OnVideoComplete);
        slot.Call(&RewardAdInteractionListener::OnRewardArrived, true, 0, reward);
    };
    // A close before the end sends OnVideoSkip, then OnAdClose; no reward is sent from here.
    events.onClose = [slot](bool completed) {
        if (!completed)
            slot.Call(&RewardAdInteractionListener::OnVideoSkip);
        slot.Call(&RewardAdInteractionListener::OnAdClose);
    };
    overlay_ = HouseAdOverlay::Open(HouseOverlayKind::RewardVideo, creative_, seconds_, sponsor_, std::move(events));
}

void HouseRewardVideoAd::Dispose() { disposed_ = true; }

} // namespace engine
