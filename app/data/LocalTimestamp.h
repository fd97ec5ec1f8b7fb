#pragma once
// The player record's time stamps: signed 64-bit whole seconds counted on the
// local wall clock from the local epoch (1970-01-01 00:00 UTC shown in the
// current time zone). Now() is the current local date-time minus the local
// epoch; ToLocal() adds a stamp back onto the local epoch. Both sides use wall
// clock values, so a stamp round-trips to the local date-time it was taken at
// even when summer time has changed the zone's offset since 1970.
#include "engine/time/Clock.h"

#include <cstdint>

class LocalTimestamp {
public:
    // The last stamp a date can show: 9999-12-31 23:59:59 on the local epoch's
    // wall clock. End times are held there.
    static constexpr std::int64_t Last = 253402300799;

    // The time stamp of now, truncated toward zero to whole seconds.
    static std::int64_t Now();
    // The local date-time of a time stamp.
    static engine::LocalDateTime ToLocal(std::int64_t timestamp);
};
