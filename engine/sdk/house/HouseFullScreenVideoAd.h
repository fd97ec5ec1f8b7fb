#pragma once
// A full-screen video of the house network: a HouseAdOverlay with a short
// count-down (OnVideoComplete at its end); closing it before the end reports
// OnSkippedVideo. Every close reports OnAdClose.
#include "engine/sdk/FullScreenVideoAd.h"
#include "engine/sdk/house/HouseVideoAd.h"

#include <memory>

namespace engine {

class HouseFullScreenVideoAd : public FullScreenVideoAd, public HouseVideoAd<FullScreenAdInteractionListener> {
public:
    HouseFullScreenVideoAd(HouseCreative creative, float seconds, std::string sponsor);

    void SetFullScreenVideoAdInteractionListener(std::shared_ptr<FullScreenAdInteractionListener> listener) override;
    void ShowFullScreenVideoAd() override;
    void Dispose() override;
};

} // namespace engine
