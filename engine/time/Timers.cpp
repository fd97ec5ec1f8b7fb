/*
 * Keeps the list of timers and steps each live one once a frame on the clock it was registered
 * with. The list owns the timers and callers get handles, so ending a timer only marks it; a later
 * sweep frees the object. No sweep may run while the update loop is calling back, which the
 * updating flag guards.
 */
#include "engine/time/Timers.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StateResets.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct TimerState {
    std::vector<std::unique_ptr<Timer>> timers;
    bool updating = false;
};

TimerState& State()
{
    static TimerState state;
    static KeptReset reset;
    reset.Keep([] { Timers::Reset(); });
    return state;
}

void Sweep()
{
    std::erase_if(State().timers, [](const std::unique_ptr<Timer>& timer) { return !timer->IsAlive(); });
}

} // namespace

TimerHandle Timers::Register(float duration, std::function<void()> onComplete, TimerRepeat repeat,
                             TimeBase timeBase, std::function<void(float)> onUpdate, SceneObject* owner)
{
    // A null owner is allowed and means no owner; only a dead one is refused. The empty handle
    // returned then reads as done.
    if (owner && !owner->IsAlive()) {
        Log::Warning("Timers::Register: the owner no longer exists; the timer is not started");
        return {};
    }
    auto& timers = State().timers;
    timers.push_back(std::make_unique<Timer>(duration, repeat, timeBase, std::move(onComplete), std::move(onUpdate), owner));
    return TimerHandle(timers.back().get());
}

void Timers::Update()
{
    TimerState& state = State();
    if (state.updating) {
        Log::Error("Timers::Update was called from inside a timer callback; the frame loop steps timers once per frame");
        return;
    }
    state.updating = true;
    long frame = Time::FrameCount();
    // Timers registered by callbacks land behind `count`; the list never shrinks here.
    size_t count = state.timers.size();
    // Callbacks may make the vector reallocate, so the loop goes by index; the Timer itself does
    // not move.
    for (size_t i = 0; i < count; ++i) {
        Timer* timer = state.timers[i].get();
        if (timer->IsAlive() && timer->registeredFrame_ != frame)
            timer->Advance(FrameDelta(timer->timeBase_));
    }
    state.updating = false;
    Sweep();
}

void Timers::CancelAll()
{
    for (auto& timer : State().timers)
        timer->Finish(true);
    // Inside an update the ended timers stay, as the loop still relies on the list's length and
    // one of them may be running its callback; Update sweeps them afterwards.
    if (!State().updating)
        Sweep();
}

int Timers::ActiveCount()
{
    return static_cast<int>(std::count_if(State().timers.begin(), State().timers.end(),
                                          [](const std::unique_ptr<Timer>& timer) { return timer->IsAlive(); }));
}

FrameNeed Timers::Need()
{
    FrameNeed soonest = FrameNeed::None();
    for (auto& timer : State().timers)
        soonest = soonest.Sooner(timer->Need());
    return soonest;
}

void Timers::Reset() { CancelAll(); }

} // namespace engine
