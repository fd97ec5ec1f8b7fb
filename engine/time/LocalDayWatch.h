#pragma once
// Notices when the local calendar day changes under a running app: at the
// local midnight, or when the clock is set to another day. The owner asks
// Changed() once a frame; the question costs a comparison of instants, the
// calendar is read only when the day's bounds are passed. While the watch
// lives, a resting window is woken for the next local midnight.
#include "engine/time/Clock.h"
#include "engine/time/FrameSteps.h"

namespace engine {

class LocalDayWatch {
public:
    // Watches from the current local day on.
    LocalDayWatch();
    // Its frame need answers for this object: it stays where it was made.
    LocalDayWatch(const LocalDayWatch&) = delete;
    LocalDayWatch& operator=(const LocalDayWatch&) = delete;

    // True once for every change of the local date since the last call.
    bool Changed();
    // Real seconds until the next local midnight, as the clock reads now.
    double SecondsToMidnight() const;

private:
    // The instants where the current local day begins and the next one begins.
    void TakeBounds();

    LocalDateTime date;          // the local date watched (the time of day unused)
    Clock::TimePoint dayStart;   // the first instant of that date
    Clock::TimePoint nextStart;  // the first instant of the day after
    ScopedFrameNeed midnightNeed;
};

} // namespace engine
