#pragma once
// What the app hands the ad network when it initialises it: its identity, the
// mediation layer's configuration and the privacy rules.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The network type codes of direct-download networks.
namespace AdNetworkType {
constexpr int Mobile = 1;
constexpr int G2 = 2;
constexpr int G3 = 3;
constexpr int Wifi = 4;
constexpr int G4 = 5;
constexpr int G5 = 6;
} // namespace AdNetworkType

struct AdLocation {
    double latitude = 0;
    double longitude = 0;
};

struct MediationPrivacyConfig {
    bool canUseOaid = true;              // the advertising identifier may be read
    bool limitPersonalAds = false;       // no personalised ads
    bool programmaticRecommend = true;   // programmatic recommendation
};

struct AdPrivacyConfig {
    bool canUsePhoneState = true;
    bool canUseLocation = true;
    std::optional<AdLocation> location;  // a fixed location to report when the real one may not be read
    MediationPrivacyConfig mediation;
};

// The user segment the mediation layer may target.
struct MediationUserInfo {
    int age = 0;
    std::string gender;
    std::string channel;
    std::string subChannel;
    std::string userId;
    std::string userValueGroup;
    std::map<std::string, std::string> customInfos;
};

struct MediationConfig {
    std::string customLocalConfig;   // the mediation's local configuration text, handed over unchanged
    MediationUserInfo userInfo;
};

struct AdConfig {
    std::string appId;                          // the app's id at the network
    std::string appName;                        // the product's display name
    bool useMediation = false;
    bool debug = false;                         // the network's own debug mode
    int themeStatus = 0;
    bool allowShowNotify = true;                // notifications of downloads
    bool supportMultiProcess = false;
    std::vector<int> directDownloadNetworkTypes;   // AdNetworkType codes, in order
    MediationConfig mediation;
    AdPrivacyConfig privacy;
    int ageGroup = 0;
    bool paid = false;                          // a paid app
    int titleBarTheme = 0;
};

} // namespace engine
