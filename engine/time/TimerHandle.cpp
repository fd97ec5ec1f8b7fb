/*
 * Looks the timer up afresh on each call, so one that is gone reads as not paused with 0 seconds,
 * and changes to it are dropped.
 */
#include "engine/time/TimerHandle.h"

namespace engine {

bool TimerHandle::IsPaused() const
{
    Timer* timer = timer_.Get();
    return timer && timer->paused_;
}

void TimerHandle::Cancel()
{
    if (Timer* timer = timer_.Get())
        timer->Finish(true);
}

void TimerHandle::Pause()
{
    if (Timer* timer = timer_.Get())
        timer->paused_ = true;
}

void TimerHandle::Resume()
{
    if (Timer* timer = timer_.Get())
        timer->paused_ = false;
}

float TimerHandle::Elapsed() const
{
    Timer* timer = timer_.Get();
    return timer ? timer->Elapsed() : 0;
}

float TimerHandle::Remaining() const
{
    Timer* timer = timer_.Get();
    if (!timer)
        return 0;
    // An update callback can see 1.02 elapsed of a duration of 1, so the difference is held at 0.
    float remaining = timer->Duration() - timer->Elapsed();
    return remaining > 0 ? remaining : 0;
}

} // namespace engine
