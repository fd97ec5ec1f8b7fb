#include "app/data/PrayData.h"

#include "app/data/LocalTimestamp.h"

#include <algorithm>

namespace {

// Held at the last stamp a date can show (only a doctored file comes near it):
// past it the end would read as no date and turn a burning offering idle.
std::int64_t Extend(std::int64_t now, std::int64_t endTime, int duration)
{
    const std::int64_t from = std::min(std::max(now, endTime), LocalTimestamp::Last);
    return std::min(from + duration, LocalTimestamp::Last);
}

} // namespace

PrayData::PrayData(int _id, int _leftTime, int _middleTime, int _rightTime) : id(_id)
{
    UpdateTime(_leftTime, _middleTime, _rightTime);
}

void PrayData::UpdateTime(int _leftTime, int _middleTime, int _rightTime)
{
    const std::int64_t now = ToTimestamp(0);
    leftEndTime = Extend(now, leftEndTime, _leftTime);
    rightEndTime = Extend(now, rightEndTime, _rightTime);
    middleTime = Extend(now, middleTime, _middleTime);
}

std::int64_t PrayData::ToTimestamp(int mes) { return LocalTimestamp::Now() + mes; }
