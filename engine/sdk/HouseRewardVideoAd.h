#pragma once
// A rewarded video of the house network: a HouseAdOverlay whose count-down
// ends in the reward (OnVideoComplete, then OnRewardArrived); closing it before
// the end reports OnVideoSkip and grants nothing.
#include "engine/core/Handle.h"
#include "engine/sdk/HouseAdShow.h"
#include "engine/sdk/HouseCreative.h"
#include "engine/sdk/RewardVideoAd.h"

#include <memory>

namespace engine {

class HouseAdOverlay;

class HouseRewardVideoAd : public RewardVideoAd {
public:
    HouseRewardVideoAd(HouseCreative creative, RewardExtraInfo reward, float seconds, std::string sponsor);

    void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener) override;
    void ShowRewardVideoAd() override;
    void Dispose() override;

    // The overlay while it is up, else nullptr.
    HouseAdOverlay* Overlay() const { return overlay_.Get(); }
    bool IsDisposed() const { return disposed_; }

private:
    HouseCreative creative_;
    RewardExtraInfo reward_;
    float seconds_;
    std::string sponsor_;
    ListenerSlot<RewardAdInteractionListener> listener_;   // shared with the overlay
    Handle<HouseAdOverlay> overlay_;
    bool shown_ = false;
    bool disposed_ = false;
};

} // namespace engine
