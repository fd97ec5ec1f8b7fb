#pragma once
// A splash ad: loaded, rendered, then shown over the whole screen until its
// count-down ends or the user skips it; and the listeners of its load and of
// its showing. Listener methods do nothing unless overridden.
#include <memory>
#include <string>

namespace engine {

class SplashAd;

// The `type` of SplashAdInteractionListener::OnAdClose.
namespace SplashCloseType {
constexpr int Unknown = 0;        // closed by the app (disposed while shown)
constexpr int ClickSkip = 1;      // the user skipped it
constexpr int CountdownOver = 2;  // its time ran out
constexpr int ClickJump = 3;      // the user followed the ad
} // namespace SplashCloseType

class SplashAdListener {
public:
    virtual ~SplashAdListener() = default;
    virtual void OnSplashLoadFail(int code, const std::string& message) { (void)code, (void)message; }
    virtual void OnSplashLoadSuccess(std::shared_ptr<SplashAd> ad) { (void)ad; }
    virtual void OnSplashRenderSuccess(std::shared_ptr<SplashAd> ad) { (void)ad; }
    virtual void OnSplashRenderFail(int code, const std::string& message) { (void)code, (void)message; }
};

class SplashAdInteractionListener {
public:
    virtual ~SplashAdInteractionListener() = default;
    // `type` of the first three: the ad's interaction type (0 for house ads).
    virtual void OnAdClicked(int type) { (void)type; }
    virtual void OnAdDidShow(int type) { (void)type; }
    virtual void OnAdWillShow(int type) { (void)type; }
    // `type`: a SplashCloseType.
    virtual void OnAdClose(int type) { (void)type; }
};

class SplashAd {
public:
    virtual ~SplashAd() = default;
    virtual void SetSplashInteractionListener(std::shared_ptr<SplashAdInteractionListener> listener) = 0;
    // Covers the screen; once per ad.
    virtual void ShowSplashAd() = 0;
    // Hands the ad back; one being shown closes (OnAdClose with SplashCloseType::Unknown).
    virtual void Dispose() = 0;
};

} // namespace engine
