#pragma once
// What the house ad network reads from the settings ([ads]): the app's id and
// slot ids it serves, how long a load and each kind of ad take, and which kinds
// fail to load (to exercise the "not ready" paths).
#include <set>
#include <string>

namespace engine {

enum class AdKind { Splash, Banner, RewardVideo, FullScreenVideo };

struct HouseAdSettings {
    std::string appId;                // ads.app_id: the only app the network serves (empty: any)
    std::string splashId;             // ads.splash_id
    std::string bannerId;             // ads.banner_id
    std::string videoId;              // ads.video_id (rewarded video)
    std::string interstitialId;       // ads.interstitial_id (full-screen video)
    float loadSeconds = 1.2f;         // ads.load_seconds: every load, unscaled
    float splashSeconds = 3;          // ads.splash_seconds: a splash's count-down
    float rewardSeconds = 15;         // ads.reward_seconds: a rewarded video's count-down to the reward
    float fullScreenSeconds = 5;      // ads.full_screen_seconds: a full-screen video's count-down
    std::set<AdKind> failingLoads;    // ads.fail_loads: "splash, banner, reward, full_screen" or "all"

    static HouseAdSettings Read();
    // The slot id the settings give for a kind.
    const std::string& SlotId(AdKind kind) const;
};

} // namespace engine
