#include "app/data/PrayData.h"

#include "app/data/LocalTimestamp.h"

#include <algorithm>
#include <limits>

namespace {

// Summed in 64 bits and held at the stamp's limits: a wrapped end would lie in
// the past and turn a burning offering idle.
std::int32_t Extend(std::int32_t now, std::int32_t endTime, int duration)
{
    const std::int64_t end = static_cast<std::int64_t>(std::max(now, endTime)) + duration;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(end, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

PrayData::PrayData(int _id, int _leftTime, int _middleTime, int _rightTime) : id(_id)
{
    UpdateTime(_leftTime, _middleTime, _rightTime);
}

void PrayData::UpdateTime(int _leftTime, int _middleTime, int _rightTime)
{
    const std::int32_t now = ToTimestamp(0);
    leftEndTime = Extend(now, leftEndTime, _leftTime);
    rightEndTime = Extend(now, rightEndTime, _rightTime);
    middleTime = Extend(now, middleTime, _middleTime);
}

std::int32_t PrayData::ToTimestamp(int mes)
{
    return static_cast<std::int32_t>(static_cast<std::int64_t>(LocalTimestamp::Now()) + mes);
}
