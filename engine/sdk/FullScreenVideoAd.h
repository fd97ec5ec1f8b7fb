#pragma once
// A full-screen video shown between activities, with a count-down and a close
// button; and the listeners of its load and of its showing. Listener methods do
// nothing unless overridden.
#include <memory>
#include <string>

namespace engine {

class FullScreenVideoAd;

class FullScreenVideoAdListener {
public:
    virtual ~FullScreenVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) { (void)code, (void)message; }
    virtual void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) { (void)ad; }
    virtual void OnFullScreenVideoCached() {}
    virtual void OnFullScreenVideoCached(std::shared_ptr<FullScreenVideoAd> ad) { (void)ad; }
};

class FullScreenAdInteractionListener {
public:
    virtual ~FullScreenAdInteractionListener() = default;
    virtual void OnAdShow() {}
    virtual void OnAdVideoBarClick() {}
    virtual void OnAdClose() {}
    virtual void OnVideoComplete() {}
    // The user closed it before the end.
    virtual void OnSkippedVideo() {}
    virtual void OnVideoError() {}
};

class FullScreenVideoAd {
public:
    virtual ~FullScreenVideoAd() = default;
    virtual void SetFullScreenVideoAdInteractionListener(std::shared_ptr<FullScreenAdInteractionListener> listener) = 0;
    // Once per ad.
    virtual void ShowFullScreenVideoAd() = 0;
    // Hands the ad back. One being shown stays up until the user closes it, and
    // still reports to its interaction listener.
    virtual void Dispose() = 0;
};

} // namespace engine
