/*
 * Counts one timer up by the frame time it is given and calls back when a run is full. Finish
 * writes the outcome to the shared status before it ends the timer, so handles can read it
 * afterwards. Callbacks may cancel the timer or destroy its owner, so Advance checks both again
 * before each fire.
 */
#include "engine/time/Timer.h"

#include "engine/core/SceneObject.h"
#include "engine/time/StepHelpers.h"
#include "engine/time/Time.h"

namespace engine {

Timer::Timer(float duration, TimerRepeat repeat, TimeBase timeBase, std::function<void()> onComplete,
             std::function<void(float)> onUpdate, SceneObject* owner)
    : duration_(duration), repeat_(repeat), timeBase_(timeBase), onComplete_(std::move(onComplete)),
      onUpdate_(std::move(onUpdate)), owner_(owner), owned_(owner != nullptr),
      registeredFrame_(Time::FrameCount())
{
}

void Timer::Finish(bool cancelled)
{
    if (!IsAlive())
        return;
    status_->done = true;
    status_->cancelled = cancelled;
    EndLife();
}

FrameNeed Timer::Need() const
{
    if (!IsAlive() || paused_)
        return FrameNeed::None();
    if (onUpdate_)
        return FrameNeed::Now();
    double rate = timeBase_ == TimeBase::Scaled ? Time::TimeScale() : 1.0;
    return FrameNeed::OnClock(duration_ - elapsed_, rate);
}

void Timer::Advance(double dt)
{
    if (owned_ && !owner_) {
        Finish(false);
        return;
    }
    if (paused_)
        return;
    elapsed_ += dt;
    StepHelpers::CallSlot(onUpdate_, static_cast<float>(elapsed_));
    // A long frame can fire a looping timer more than once: with a duration of 0.5 and 1.25
    // elapsed it fires twice and keeps 0.25.
    while (IsAlive() && elapsed_ + StepHelpers::TimeSlack >= duration_) {
        if (owned_ && !owner_) {
            Finish(false);
            return;
        }
        if (repeat_ == TimerRepeat::Once) {
            // Finished before the callback, so a handle already reads as done inside it.
            Finish(false);
            StepHelpers::CallSlot(onComplete_);
            return;
        }
        // Keep the remainder, so fires stay on the grid of the duration.
        elapsed_ = duration_ > 0 ? elapsed_ - duration_ : 0;
        StepHelpers::CallSlot(onComplete_);
        // A zero duration would keep the loop condition true for ever; it fires once per call
        // instead.
        if (duration_ <= 0)
            return;
    }
}

} // namespace engine
