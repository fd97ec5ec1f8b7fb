#pragma once
// The desktop stand-in for the ad network: a local "house" network that fills
// every request with one of its own ads (HouseCreative) after a real load time,
// on unscaled time. It serves the app id and slot ids of the settings ([ads]),
// and the settings can make the loads of chosen kinds fail.
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/house/HouseAdSettings.h"

namespace engine {

class HouseAdNetwork : public AdNetwork {
public:
    bool Init(const AdConfig& config) override;
    void Start(AdStartCallback onStarted) override;
    std::shared_ptr<AdNative> CreateAdNative() override;

    bool IsInitialised() const { return initialised_; }
    const AdConfig& Config() const { return config_; }
    // Read from the settings by Init; tests may change them afterwards.
    HouseAdSettings& Settings() { return settings_; }
    // Test hook: loads of `kind` fail (or succeed again).
    void SetLoadFailure(AdKind kind, bool fails);

    // For the loader: 0 when a load of `kind` for `slotId` is served, else the AdErrorCode.
    int CheckLoad(AdKind kind, const std::string& slotId) const;
    // The creative of the next load (they take turns).
    int NextCreative() { return nextCreative_++; }

private:
    bool initialised_ = false;
    AdConfig config_;
    HouseAdSettings settings_;
    int nextCreative_ = 0;
};

} // namespace engine
