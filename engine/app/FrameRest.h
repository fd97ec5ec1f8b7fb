#pragma once
// The windowed loop's rest between frames when nothing runs: what the systems
// need next (tweens, timers, tasks, delayed destroys, a held pointer button,
// and every need added to FrameSteps), and the wait itself, which an event, the due time or a
// system's sudden need (a quit signal) ends.
#include "engine/time/FrameNeed.h"

#include <optional>

namespace engine {

enum class RestEnd { Event, Due, Needed };

class FrameRest {
public:
    static FrameNeed SystemsNeed();
    // Waits at most `seconds` (none: until an event or a need).
    static RestEnd Rest(std::optional<double> seconds);
};

} // namespace engine
