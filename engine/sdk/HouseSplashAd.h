#pragma once
// A splash ad of the house network: a HouseAdOverlay over everything with a
// skip button and a short count-down that closes it by itself.
#include "engine/core/Handle.h"
#include "engine/sdk/HouseAdShow.h"
#include "engine/sdk/HouseCreative.h"
#include "engine/sdk/SplashAd.h"

#include <memory>

namespace engine {

class HouseAdOverlay;

class HouseSplashAd : public SplashAd {
public:
    HouseSplashAd(HouseCreative creative, float seconds, std::string sponsor);

    void SetSplashInteractionListener(std::shared_ptr<SplashAdInteractionListener> listener) override;
    void ShowSplashAd() override;
    void Dispose() override;

    // The overlay while it is up, else nullptr.
    HouseAdOverlay* Overlay() const { return overlay_.Get(); }
    bool IsDisposed() const { return disposed_; }

private:
    HouseCreative creative_;
    float seconds_;
    std::string sponsor_;
    ListenerSlot<SplashAdInteractionListener> listener_;   // shared with the overlay
    Handle<HouseAdOverlay> overlay_;
    bool shown_ = false;
    bool disposed_ = false;
};

} // namespace engine
