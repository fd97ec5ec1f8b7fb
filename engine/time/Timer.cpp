#include "engine/time/Timer.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Absorbs the rounding of summed float frame steps, so a 1 s timer stepped at
// 1/90 s fires on the 90th step and not one step late.
constexpr double TimeSlack = 1e-6;

template <class F, class... Args>
void Call(F& slot, Args... args)
{
    if (!slot)
        return;
    F running = std::move(slot);
    running(args...);
    if (!slot)
        slot = std::move(running);
}

} // namespace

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

void Timer::Advance(double dt)
{
    if (owned_ && !owner_) {
        Finish(false);
        return;
    }
    if (paused_)
        return;
    elapsed_ += dt;
    Call(onUpdate_, static_cast<float>(elapsed_));
    while (IsAlive() && elapsed_ + TimeSlack >= duration_) {
        if (owned_ && !owner_) {
            Finish(false);
            return;
        }
        if (repeat_ == TimerRepeat::Once) {
            Finish(false);
            Call(onComplete_);
            return;
        }
        // Keep the remainder, so fires stay on the grid of the duration.
        elapsed_ = duration_ > 0 ? elapsed_ - duration_ : 0;
        Call(onComplete_);
        if (duration_ <= 0)
            return;
    }
}

} // namespace engine
