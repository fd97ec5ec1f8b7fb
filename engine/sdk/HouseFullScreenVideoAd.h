#pragma once
// A full-screen video of the house network: a HouseAdOverlay with a short
// count-down (OnVideoComplete at its end); closing it before the end reports
// OnSkippedVideo. Every close reports OnAdClose.
#include "engine/core/Handle.h"
#include "engine/sdk/FullScreenVideoAd.h"
#include "engine/sdk/HouseAdShow.h"
#include "engine/sdk/HouseCreative.h"

#include <memory>

namespace engine {

class HouseAdOverlay;

class HouseFullScreenVideoAd : public FullScreenVideoAd {
public:
    HouseFullScreenVideoAd(HouseCreative creative, float seconds, std::string sponsor);

    void SetFullScreenVideoAdInteractionListener(std::shared_ptr<FullScreenAdInteractionListener> listener) override;
    void ShowFullScreenVideoAd() override;
    void Dispose() override;

    // The overlay while it is up, else nullptr.
    HouseAdOverlay* Overlay() const { return overlay_.Get(); }
    bool IsDisposed() const { return disposed_; }

private:
    HouseCreative creative_;
    float seconds_;
    std::string sponsor_;
    ListenerSlot<FullScreenAdInteractionListener> listener_;   // shared with the overlay
    Handle<HouseAdOverlay> overlay_;
    bool shown_ = false;
    bool disposed_ = false;
};

} // namespace engine
