#pragma once
// Which clock a tween, timer or task runs on: game time stops when the time
// scale is 0 (a splash ad), unscaled time keeps running.
#include "engine/time/Time.h"

namespace engine {

enum class TimeBase { Scaled, Unscaled };

inline float ClockTime(TimeBase base)
{
    return base == TimeBase::Scaled ? Time::GameTime() : Time::UnscaledTime();
}

inline float FrameDelta(TimeBase base)
{
    return base == TimeBase::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
}

} // namespace engine
