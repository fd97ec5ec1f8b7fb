#pragma once
// The advertising SDK with its mediation layer, as the app sees it: initialise
// with a configuration, start, then load splash, express-banner, rewarded-video
// and full-screen-video ads through a loader (AdNative) and show them; the
// headers of the four kinds hold their ads and listeners.
//
// Every listener is called on the main thread from the frame loop, never inside
// the call that caused it; ads and their count-downs run on unscaled time, so
// they work while the game's time scale is 0. Instance() is the network of this
// platform: on a desktop the local "house" network (HouseAdNetwork).
#include "engine/core/Handle.h"
#include "engine/sdk/AdConfig.h"
#include "engine/sdk/AdNative.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

using AdStartCallback = std::function<void(bool success, const std::string& message)>;

class AdNetwork : public Tracked {
public:
    // The network of this platform (created on first use).
    static AdNetwork& Instance();
    // The platform's own network, made by the stand-in folder the build links
    // (engine/sdk/house on a desktop); a phone build links its own.
    static std::unique_ptr<AdNetwork> MakePlatformNetwork();
    // Puts another implementation in place (a phone build, a test); nullptr: the house one again.
    static void Install(std::unique_ptr<AdNetwork> network);

    ~AdNetwork() override = default;

    // Takes the configuration; false (and logged) when it is unusable.
    virtual bool Init(const AdConfig& config) = 0;
    // Starts the network; `onStarted` reports the outcome later.
    virtual void Start(AdStartCallback onStarted) = 0;
    // A loader for ad requests.
    virtual std::shared_ptr<AdNative> CreateAdNative() = 0;
};

} // namespace engine
