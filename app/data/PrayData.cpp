#include "app/data/PrayData.h"

#include "app/data/LocalTimestamp.h"

#include <algorithm>

namespace {

// 32-bit arithmetic: a sum past the stamp's range wraps as the stored width does.
std::int32_t Extend(std::int32_t now, std::int32_t endTime, int duration)
{
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::max(now, endTime)) + duration);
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
