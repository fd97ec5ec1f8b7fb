#pragma once
// A splash ad of the house network: a HouseAdOverlay over everything with a
// skip button and a short count-down that closes it by itself.
#include "engine/sdk/house/HouseVideoAd.h"
#include "engine/sdk/SplashAd.h"

#include <memory>

namespace engine {

class HouseSplashAd : public SplashAd, public HouseVideoAd<SplashAdInteractionListener> {
public:
    HouseSplashAd(HouseCreative creative, float seconds, std::string sponsor);

    void SetSplashInteractionListener(std::shared_ptr<SplashAdInteractionListener> listener) override;
    void ShowSplashAd() override;
    void Dispose() override;
};

} // namespace engine
