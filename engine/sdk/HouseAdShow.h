#pragma once
// What the house ads share when they are shown: the one-show rule, and their
// listener kept in a slot that outlives the ad (the overlay reports to it even
// after the app has let the ad go). Copies of a slot share it.
#include "engine/core/Log.h"

#include <memory>
#include <string>
#include <utility>

namespace engine {

template <class Listener>
class ListenerSlot {
public:
    void Set(std::shared_ptr<Listener> listener) { *slot_ = std::move(listener); }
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

// False, with a warning naming `what`, when the ad was disposed or already
// shown; otherwise marks it shown.
inline bool TakeHouseAdShow(bool disposed, bool& shown, const std::string& what)
{
    if (disposed) {
        Log::Warning("house ad network: a disposed " + what + " cannot be shown");
        return false;
    }
    if (shown) {
        Log::Warning("house ad network: a " + what + " is shown once; load another");
        return false;
    }
    shown = true;
    return true;
}

} // namespace engine
