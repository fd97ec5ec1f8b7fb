#pragma once
// One prayer object's offerings in the player record: when its left candle,
// middle incense and right candle burn out, as time stamps (LocalTimestamp).
// An offering burns while its end time lies in the future. Entries are handed
// out as weak handles: they stay current while the record lives.
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <tuple>

class PrayData : public engine::Tracked {
public:
    std::int32_t id = 0;           // prayer object (PrayConfigure id); one entry per id
    std::int64_t leftEndTime = 0;  // time stamp, seconds; stored
    std::int64_t rightEndTime = 0; // time stamp, seconds; stored
    std::int64_t middleTime = 0;   // time stamp, seconds; stored (last, though durations come left, middle, right)

    static constexpr auto Fields()
    {
        return std::tuple{
            engine::Field{"id", &PrayData::id},
            engine::Field{"leftEndTime", &PrayData::leftEndTime},
            engine::Field{"rightEndTime", &PrayData::rightEndTime},
            engine::Field{"middleTime", &PrayData::middleTime},
        };
    }

    PrayData() = default;
    // Each end time becomes now plus its duration (seconds).
    PrayData(int _id, int _leftTime, int _middleTime, int _rightTime);

    // Lengthens a burning offering from its end and restarts a burnt-out one from
    // now; every end time is updated, so a zero duration moves a burnt-out one up to now.
    void UpdateTime(int _leftTime, int _middleTime, int _rightTime);

private:
    static std::int64_t ToTimestamp(int mes);
};
