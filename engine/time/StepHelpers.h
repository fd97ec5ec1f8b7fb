#pragma once
// Small pieces the time managers share.
#include <utility>

namespace engine::StepHelpers {

// Elapsed time is summed from float frame steps; this absorbs their rounding so
// that something stepped to exactly its duration ends in that frame.
inline constexpr double TimeSlack = 1e-6;

// Calls a stored callback that may replace itself (through a handle) while it
// runs: the running closure is moved out and kept alive, and put back unless
// the slot was given a new callback.
template <class F, class... Args>
void CallSlot(F& slot, Args... args)
{
    if (!slot)
        return;
    F running = std::move(slot);
    running(args...);
    if (!slot)
        slot = std::move(running);
}

} // namespace engine::StepHelpers
