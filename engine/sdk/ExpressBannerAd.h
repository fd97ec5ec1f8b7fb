#pragma once
// An express banner: a strip shown at a screen position, rotating its creatives
// at the slide interval; and the listeners of its load and of its showing.
// Listener methods do nothing unless overridden.
#include <memory>
#include <string>

namespace engine {

class ExpressBannerAd;

class ExpressBannerAdListener {
public:
    virtual ~ExpressBannerAdListener() = default;
    virtual void OnError(int code, const std::string& message) { (void)code, (void)message; }
    virtual void OnBannerAdLoad(std::shared_ptr<ExpressBannerAd> ad) { (void)ad; }
};

class ExpressBannerInteractionListener {
public:
    virtual ~ExpressBannerInteractionListener() = default;
    virtual void OnAdViewRenderSucc(float width, float height) { (void)width, (void)height; }
    virtual void OnAdViewRenderError(int code, const std::string& message) { (void)code, (void)message; }
    virtual void OnAdShow() {}
    virtual void OnAdClicked() {}
    // The user closed the banner with its own close button (only when the slot allows one).
    virtual void OnAdClose() {}
    virtual void onAdRemoved() {}
};

class ExpressBannerAd {
public:
    virtual ~ExpressBannerAd() = default;
    virtual void SetExpressInteractionListener(std::shared_ptr<ExpressBannerInteractionListener> listener) = 0;
    // Milliseconds between creatives (0: no rotation).
    virtual void SetSlideIntervalTime(int milliseconds) = 0;
    // Shows the strip with its top-left corner at (x, y) screen pixels, y from the top.
    virtual void ShowExpressAd(float x, float y) = 0;
    // Hands the ad back and removes the strip.
    virtual void Dispose() = 0;
};

} // namespace engine
