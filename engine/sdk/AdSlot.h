#pragma once
// The description of one ad request: which slot, for whom, and how the ad is
// to look and behave, with the mediation layer's options.
#include <map>
#include <string>

namespace engine {

enum class AdOrientation { Vertical, Horizontal };

struct AdSize {
    int width = 0;
    int height = 0;
};

// Keys of MediationAdSlot::extraObject.
namespace MediationExtraKey {
constexpr const char* RewardCustomData = "mediation_reward_custom_data";   // the mediation's server-side reward extra
constexpr const char* NetworkCustomData = "network_custom_data";           // the ad network's custom data
} // namespace MediationExtraKey

struct MediationAdSlot {
    std::map<std::string, std::string> extraObject;
    std::string scenarioId;
    bool bidNotify = false;
    bool useSurfaceView = false;
    bool muted = false;
    float volume = 1;
    bool allowShowCloseBtn = true;   // a banner may show its own close button
    std::string wxAppId;             // mini-program app id
};

struct AdSlot {
    std::string codeId;                  // the slot id at the network
    std::string userId;
    AdOrientation orientation = AdOrientation::Vertical;
    std::string rewardName;              // rewarded video: what is granted
    int rewardAmount = 0;
    std::string mediaExtra;
    AdSize imageAcceptedSize;            // pixels
    AdSize expressViewAcceptedSize;      // density-independent units (160 per inch)
    bool supportDeepLink = false;
    int slideIntervalTime = 0;           // banner: seconds between creatives (0: none)
    MediationAdSlot mediation;
};

} // namespace engine
