#pragma once
// A rewarded video: shown over the whole screen with a count-down; the reward
// arrives when the count-down ends; and the listeners of its load and of its
// showing. Listener methods do nothing unless overridden.
#include <memory>
#include <string>

namespace engine {

class RewardVideoAd;

// What OnRewardArrived reports besides validity and type: the request's reward.
struct RewardExtraInfo {
    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
    std::string mediaExtra;
};

class RewardVideoAdListener {
public:
    virtual ~RewardVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) { (void)code, (void)message; }
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) { (void)ad; }
    virtual void OnRewardVideoCached() {}
    virtual void OnRewardVideoCached(std::shared_ptr<RewardVideoAd> ad) { (void)ad; }
};

class RewardAdInteractionListener {
public:
    virtual ~RewardAdInteractionListener() = default;
    virtual void OnAdShow() {}
    virtual void OnAdVideoBarClick() {}
    virtual void OnAdClose() {}
    virtual void OnVideoComplete() {}
    // The user closed it before the end: no reward follows.
    virtual void OnVideoSkip() {}
    virtual void OnVideoError() {}
    virtual void OnRewardArrived(bool isRewardValid, int rewardType, const RewardExtraInfo& extraInfo)
    {
        (void)isRewardValid, (void)rewardType, (void)extraInfo;
    }
};

class RewardVideoAd {
public:
    virtual ~RewardVideoAd() = default;
    virtual void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener) = 0;
    // Once per ad.
    virtual void ShowRewardVideoAd() = 0;
    // Hands the ad back. One being shown stays up until the user closes it, and
    // still reports to its interaction listener.
    virtual void Dispose() = 0;
};

} // namespace engine
