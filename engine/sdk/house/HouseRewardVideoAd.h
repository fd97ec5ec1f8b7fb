#pragma once
// A rewarded video of the house network: a HouseAdOverlay whose count-down
// ends in the reward (OnVideoComplete, then OnRewardArrived); closing it before
// the end reports OnVideoSkip and grants nothing.
#include "engine/sdk/house/HouseVideoAd.h"
#include "engine/sdk/RewardVideoAd.h"

#include <memory>

namespace engine {

class HouseRewardVideoAd : public RewardVideoAd, public HouseVideoAd<RewardAdInteractionListener> {
public:
    HouseRewardVideoAd(HouseCreative creative, RewardExtraInfo reward, float seconds, std::string sponsor);

    void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener) override;
    void ShowRewardVideoAd() override;
    void Dispose() override;

private:
    RewardExtraInfo reward_;
};

} // namespace engine
