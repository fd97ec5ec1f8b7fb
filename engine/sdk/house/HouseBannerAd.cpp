/*
 * Connects an app's banner listener to the strip on screen. ShowExpressAd works out the size in
 * pixels, opens the strip and queues the render and show reports; later calls only move it. The
 * listener sits in a shared slot that the strip's callbacks capture instead of the banner, so they
 * see a replaced listener and do not depend on the banner staying alive.
 */
#include "engine/sdk/house/HouseBannerAd.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/sdk/house/HouseBannerStrip.h"
#include "engine/sdk/house/SdkDispatch.h"

namespace engine {

HouseBannerAd::HouseBannerAd(int creative, AdSize viewSize, int slideIntervalMs, bool allowClose)
    : creative_(creative), viewSize_(viewSize), slideIntervalMs_(slideIntervalMs), allowClose_(allowClose),
      listener_(std::make_shared<std::shared_ptr<ExpressBannerInteractionListener>>())
{
}

void HouseBannerAd::SetExpressInteractionListener(std::shared_ptr<ExpressBannerInteractionListener> listener)
{
    *listener_ = std::move(listener);
}

void HouseBannerAd::SetSlideIntervalTime(int milliseconds)
{
    // Zero stops the rotation. The value is kept for a strip opened later and passed on to one
    // already up.
    slideIntervalMs_ = milliseconds < 0 ? 0 : milliseconds;
    if (HouseBannerStrip* strip = strip_.Get())
        strip->SetSlideInterval(slideIntervalMs_);
}

void HouseBannerAd::ShowExpressAd(float x, float y)
{
    if (disposed_) {
        Log::Warning("house ad network: a disposed banner cannot be shown");
        return;
    }
    if (HouseBannerStrip* strip = strip_.Get()) {
        strip->MoveTo(x, y);
        return;
    }
    float pixelsPerUnit = Screen::Dpi() / 160;
    // At 320 dpi a unit is 2 pixels: a 300-unit width gives 600 pixels, and with no height set the
    // strip is 120 pixels high.
    float width = viewSize_.width > 0 ? float(viewSize_.width) * pixelsPerUnit : float(Screen::Width());
    float height = viewSize_.height > 0 ? float(viewSize_.height) * pixelsPerUnit : width / 5;
    auto slot = listener_;
    HouseBannerStrip::Events events;
    events.onClick = [slot] {
        if (auto listener = *slot)
            listener->OnAdClicked();
    };
    events.onClose = [slot] {
        // The local copy keeps the listener alive during its call. The slot is read again for the
        // second call because OnAdClose may dispose the banner or change the listener. Once it is
        // cleared, a later show reports nothing until a listener is set again.
        if (auto listener = *slot)
            listener->OnAdClose();
        if (auto listener = *slot)
            listener->onAdRemoved();
        *slot = nullptr; // gone for good: the listener may go too
    };
    HouseBannerStrip* strip = HouseBannerStrip::Open(x, y, width, height, creative_, allowClose_, std::move(events));
    strip->SetSlideInterval(slideIntervalMs_);
    strip_ = strip;
    float renderedWidth = viewSize_.width > 0 ? float(viewSize_.width) : width / pixelsPerUnit;
    float renderedHeight = viewSize_.height > 0 ? float(viewSize_.height) : height / pixelsPerUnit;
    Handle<HouseBannerStrip> shown(strip);
    SdkDispatch::Later(0, [slot, shown, renderedWidth, renderedHeight] {
        // A strip removed before this runs reports neither render nor show.
        if (!shown)
            return;
        if (auto listener = *slot)
            listener->OnAdViewRenderSucc(renderedWidth, renderedHeight);
        if (auto listener = *slot)
            listener->OnAdShow();
    });
}

void HouseBannerAd::Dispose()
{
    disposed_ = true;
    // Remove drops the strip's events, so disposing does not report a close.
    if (HouseBannerStrip* strip = strip_.Get())
        strip->Remove();
    // The app keeps the banner in its listener; letting the listener go here
    // breaks the circle.
    *listener_ = nullptr;
}

} // namespace engine
