#pragma once
// The face of a house banner: a lacquered strip at a screen position, its
// creatives taking turns at the slide interval (on unscaled time). Pressing it
// is a click; when allowed, a small close button ("AdBannerCloseBtn") removes it.
#include "engine/core/Component.h"
#include "engine/time/FrameNeed.h"

#include <functional>

namespace engine {

class Image;
class Text;

class HouseBannerStrip : public Component {
public:
    struct Events {
        std::function<void()> onClick;
        std::function<void()> onClose;   // the user closed it
    };

    static constexpr int SortOrder = 900;

    HouseBannerStrip();
    ~HouseBannerStrip() override;

    // Builds the strip as a root of the scene: top-left corner at (x, y) screen
    // pixels (y from the top), `width` × `height` pixels.
    static HouseBannerStrip* Open(float x, float y, float width, float height, int creative, bool allowClose, Events events);
    void MoveTo(float x, float y);
    // Milliseconds between creatives (0: none).
    void SetSlideInterval(int milliseconds) { intervalMs_ = milliseconds; }
    int Creative() const { return creative_; }
    // Takes the strip down without reporting anything.
    void Remove();

    void Update() override;
    // The next slide's time, on unscaled time.
    FrameNeed Need() const;

private:
    void Place();
    void ShowCreative(int index);

    Events events_;
    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;   // screen pixels
    int creative_ = 0;
    int intervalMs_ = 0;
    float sinceSlide_ = 0;                           // seconds of unscaled time
    bool removed_ = false;
    Handle<Image> emblem_;
    Handle<Text> title_;
    Handle<Text> tagline_;
    Handle<Text> action_;
};

} // namespace engine
