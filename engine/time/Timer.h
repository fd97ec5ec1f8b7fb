#pragma once
// One registered timer, owned by the timer manager (Timers). Callers hold a
// TimerHandle. The outcome (done, cancelled) lives in a small shared record so
// that a handle can still answer after the timer has been dropped.
#include "engine/core/Handle.h"
#include "engine/time/FrameNeed.h"
#include "engine/time/TimeBase.h"

#include <functional>
#include <memory>

namespace engine {

class SceneObject;

enum class TimerRepeat { Once, Loop };

struct TimerStatus {
    bool done = false;        // completed (one-shot), cancelled, or its owner destroyed
    bool cancelled = false;   // ended by Cancel
};

class Timer : public Tracked {
public:
    Timer(float duration, TimerRepeat repeat, TimeBase timeBase, std::function<void()> onComplete,
          std::function<void(float)> onUpdate, SceneObject* owner);

    float Duration() const { return duration_; }
    bool Paused() const { return paused_; }
    // Seconds into the current run (a looping timer starts again at each fire).
    float Elapsed() const { return static_cast<float>(elapsed_); }
    const std::shared_ptr<TimerStatus>& Status() const { return status_; }
    // When the loop must run again for this timer: every frame while it has an
    // update callback, else at its next fire; never while paused.
    FrameNeed Need() const;

private:
    friend class Timers;
    friend class TimerHandle;

    // One frame of `dt` seconds on the timer's own clock.
    void Advance(double dt);
    void Finish(bool cancelled);

    float duration_;                      // seconds per run
    TimerRepeat repeat_;
    TimeBase timeBase_;
    std::function<void()> onComplete_;    // at the end of every run
    std::function<void(float)> onUpdate_; // every frame, with the seconds into the run
    Handle<SceneObject> owner_;
    bool owned_ = false;
    bool paused_ = false;
    double elapsed_ = 0;                  // carries the remainder across fires
    long registeredFrame_;                // not advanced in the frame it was registered in
    std::shared_ptr<TimerStatus> status_ = std::make_shared<TimerStatus>();
};

} // namespace engine
