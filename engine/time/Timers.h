#pragma once
// The timer package: one-shot and looping timers on game time or real
// (unscaled) time, stepped once per frame by Timers::Update. A looping timer
// keeps the remainder at each fire, so on a stepped clock it fires exactly once
// per duration however the steps fall (a 1 s timer fires 180 times in 180 s).
//
// A timer is first stepped in the frame after the one it was registered in, so
// its duration counts from the moment of registration; timers registered from a
// callback therefore never run in the same update. Callbacks may register and
// cancel timers freely, their own included.
#include "engine/time/FrameNeed.h"
#include "engine/time/TimerHandle.h"

#include <functional>

namespace engine {

class SceneObject;

class Timers {
public:
    // `onComplete` runs when the duration has passed (for a looping timer: every
    // time); `onUpdate` every frame with the seconds into the current run. A timer
    // with an `owner` ends silently when the owner is destroyed.
    static TimerHandle Register(float duration, std::function<void()> onComplete,
                                TimerRepeat repeat = TimerRepeat::Once, TimeBase timeBase = TimeBase::Scaled,
                                std::function<void(float)> onUpdate = {}, SceneObject* owner = nullptr);

    static void Update();

    static void CancelAll();
    // Timers neither done nor cancelled.
    static int ActiveCount();
    // The soonest fire (or every frame, for a timer with an update callback).
    static FrameNeed Need();

    // Drops every timer; their handles read as cancelled.
    static void Reset();
};

} // namespace engine
