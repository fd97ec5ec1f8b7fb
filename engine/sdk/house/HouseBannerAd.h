#pragma once
// An express banner of the house network: a HouseBannerStrip at the position
// the app asks for, sized by the slot's express view size (density-independent
// units, 160 per inch), its creatives rotating at the slide interval.
#include "engine/core/Handle.h"
#include "engine/sdk/AdSlot.h"
#include "engine/sdk/ExpressBannerAd.h"

#include <memory>

namespace engine {

class HouseBannerStrip;

class HouseBannerAd : public ExpressBannerAd {
public:
    HouseBannerAd(int creative, AdSize viewSize, int slideIntervalMs, bool allowClose);

    void SetExpressInteractionListener(std::shared_ptr<ExpressBannerInteractionListener> listener) override;
    void SetSlideIntervalTime(int milliseconds) override;
    void ShowExpressAd(float x, float y) override;
    void Dispose() override;

    // The strip while it is up, else nullptr.
    HouseBannerStrip* Strip() const { return strip_.Get(); }
    bool IsDisposed() const { return disposed_; }

private:
    int creative_;
    AdSize viewSize_;       // density-independent units; 0: the screen's width at 5:1
    int slideIntervalMs_;
    bool allowClose_;
    std::shared_ptr<std::shared_ptr<ExpressBannerInteractionListener>> listener_;
    Handle<HouseBannerStrip> strip_;
    bool disposed_ = false;
};

} // namespace engine
