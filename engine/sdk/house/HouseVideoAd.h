#pragma once
// What the house's full-screen ads (splash, rewarded and full-screen video)
// share: their creative and count-down, the one-show rule, the overlay while
// it is up, the disposed flag, and their listener kept in a slot that outlives
// the ad (the overlay reports to it even after the app has let the ad go).
// Once the ad has nothing more to say (its overlay closed, or disposed while
// not up) the slot lets the listener go: apps keep the ad in the listener, and
// the two would otherwise keep each other alive.
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/sdk/house/HouseAdOverlay.h"
#include "engine/sdk/house/HouseCreative.h"

#include <memory>
#include <string>
#include <utility>

namespace engine {

// Copies of a slot share it.
template <class Listener>
class ListenerSlot {
public:
    void Set(std::shared_ptr<Listener> listener) { *slot_ = std::move(listener); }
    void Clear() const { *slot_ = nullptr; }
    // Calls the listener of the moment, when there is one.
    template <class Method, class... Args>
    void Call(Method method, Args&&... args) const
    {
        if (auto listener = *slot_)
            ((*listener).*method)(std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<std::shared_ptr<Listener>> slot_ = std::make_shared<std::shared_ptr<Listener>>();
};

template <class Listener>
class HouseVideoAd {
public:
    // The overlay while it is up, else nullptr.
    HouseAdOverlay* Overlay() const { return overlay_.Get(); }
    bool IsDisposed() const { return disposed_; }

protected:
    // `what` names the kind of ad in warnings ("rewarded video").
    HouseVideoAd(HouseOverlayKind kind, std::string what, HouseCreative creative, float seconds, std::string sponsor)
        : kind_(kind), what_(std::move(what)), creative_(std::move(creative)), seconds_(seconds), sponsor_(std::move(sponsor))
    {
    }

    void SetListener(std::shared_ptr<Listener> listener) { listener_.Set(std::move(listener)); }

    // Puts the overlay up; refused with a warning when the ad was disposed or
    // already shown.
    void OpenOverlay(HouseAdOverlay::Events events)
    {
        if (disposed_) {
            Log::Warning("house ad network: a disposed " + what_ + " cannot be shown");
            return;
        }
        if (shown_) {
            Log::Warning("house ad network: a " + what_ + " is shown once; load another");
            return;
        }
        shown_ = true;
        // Shown once: after the close nothing more is heard.
        events.onClose = [close = std::move(events.onClose), slot = listener_](bool completed) {
            if (close)
                close(completed);
            slot.Clear();
        };
        overlay_ = HouseAdOverlay::Open(kind_, creative_, seconds_, sponsor_, std::move(events));
    }

    // A disposed ad that is up still reports its close.
    void MarkDisposed()
    {
        disposed_ = true;
        if (!Overlay())
            listener_.Clear();
    }

    ListenerSlot<Listener> listener_;   // shared with the overlay

private:
    HouseOverlayKind kind_;
    std::string what_;
    HouseCreative creative_;
    float seconds_;
    std::string sponsor_;
    Handle<HouseAdOverlay> overlay_;
    bool shown_ = false;
    bool disposed_ = false;
};

} // namespace engine
