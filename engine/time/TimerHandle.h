#pragma once
// What a caller keeps of a timer. It answers IsDone and IsCancelled even after
// the timer has been dropped; every other call on a finished timer does nothing.
#include "engine/core/Handle.h"
#include "engine/time/Timer.h"

#include <memory>

namespace engine {

class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(Timer* timer) : timer_(timer), status_(timer ? timer->Status() : nullptr) {}

    // Came from Timers::Register (an empty handle refers to no timer).
    bool IsValid() const { return status_ != nullptr; }
    // Completed (one-shot), cancelled or its owner destroyed; true for an empty handle.
    bool IsDone() const { return !status_ || status_->done; }
    bool IsCancelled() const { return status_ && status_->cancelled; }
    bool IsPaused() const;

    // Ends the timer without calling back; no effect once it is done.
    void Cancel();
    void Pause();
    void Resume();

    float Elapsed() const;
    float Remaining() const;

private:
    Handle<Timer> timer_;
    std::shared_ptr<const TimerStatus> status_;
};

} // namespace engine
