#pragma once
// The ad loader: one load per request, its outcome reported to the listener
// given, always on the main thread, from the frame loop.
#include "engine/sdk/AdSlot.h"
#include "engine/sdk/ExpressBannerAd.h"
#include "engine/sdk/FullScreenVideoAd.h"
#include "engine/sdk/RewardVideoAd.h"
#include "engine/sdk/SplashAd.h"

#include <memory>

namespace engine {

// Codes of load errors.
namespace AdErrorCode {
constexpr int NotStarted = 40000;    // the network was not initialised
constexpr int UnknownSlot = 40006;   // the slot id is not one of the app's slots of that kind
constexpr int NoFill = 20001;        // no ad to fill the request
constexpr int Timeout = 10003;       // a splash did not load within its time-out
} // namespace AdErrorCode

class AdNative {
public:
    virtual ~AdNative() = default;
    // `timeoutMilliseconds` <= 0: no time-out.
    virtual void LoadSplashAd(const AdSlot& slot, std::shared_ptr<SplashAdListener> listener, int timeoutMilliseconds) = 0;
    virtual void LoadExpressBannerAd(const AdSlot& slot, std::shared_ptr<ExpressBannerAdListener> listener) = 0;
    virtual void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener) = 0;
    virtual void LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<FullScreenVideoAdListener> listener) = 0;
};

} // namespace engine
