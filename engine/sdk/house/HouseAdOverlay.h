#pragma once
// The full-screen face of a house ad (a splash, a rewarded or a full-screen
// video): the lacquered backdrop, the product's emblem and words, a call to
// action, the "广告" mark and a count-down on unscaled time, so it keeps going
// while the game's time scale is 0. Videos have a close button ("AdCloseBtn")
// and stay up after the count-down until closed; a splash has a skip button
// ("AdSkipBtn") and closes itself when its count-down ends.
#include "engine/core/Component.h"
#include "engine/time/FrameNeed.h"

#include <functional>
#include <string>

namespace engine {

class Image;
class Text;
struct HouseCreative;

enum class HouseOverlayKind { Splash, RewardVideo, FullScreenVideo };

class HouseAdOverlay : public Component {
public:
    struct Events {
        std::function<void()> onShow;                 // in the frame after it went up
        std::function<void()> onClick;                // the call to action was pressed
        std::function<void()> onComplete;             // the count-down ended
        std::function<void(bool completed)> onClose;  // the user closed (or skipped) it; a splash also at its end
    };

    static constexpr int SortOrder = 1000;

    HouseAdOverlay();
    ~HouseAdOverlay() override;

    // Builds the overlay as a root of the scene. `sponsor`: the app's display name.
    static HouseAdOverlay* Open(HouseOverlayKind kind, const HouseCreative& creative, float seconds,
                                const std::string& sponsor, Events events);
    // Takes the overlay down without reporting anything.
    void Dismiss();

    float Remaining() const { return remaining_; }
    bool Completed() const { return completed_; }

    void Update() override;
    // Every frame while the count-down runs.
    FrameNeed Need() const { return closed_ || completed_ ? FrameNeed::None() : FrameNeed::Now(); }

private:
    void Close();
    void RefreshCountdown();

    HouseOverlayKind kind_ = HouseOverlayKind::RewardVideo;
    Events events_;
    float seconds_ = 0;       // the whole count-down
    float remaining_ = 0;
    long openedFrame_ = 0;    // the count-down starts with the next frame
    bool completed_ = false;
    bool closed_ = false;
    int shownSecond_ = -1;    // the whole second the count-down text shows
    Handle<Text> countdown_;
    Handle<Image> progress_;
};

} // namespace engine
