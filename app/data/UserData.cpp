#include "app/data/UserData.h"

#include "app/data/LocalTimestamp.h"

#include <limits>
#include <tuple>

namespace {

// A counter near the 64-bit limit (only a doctored file holds one) stops there
// instead of overflowing.
std::int64_t Add(std::int64_t value, int delta)
{
    std::int64_t sum;
    if (__builtin_add_overflow(value, static_cast<std::int64_t>(delta), &sum))
        return delta > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

} // namespace

UserData::UserData() : lastTimestamp(ToTimestamp()) {}

PrayData* UserData::GetPrayData(int id)
{
    for (auto& entry : prayDataList)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

void UserData::UpdatePrayData(int id, int leftTime, int middleTime, int rightTime)
{
    if (PrayData* entry = GetPrayData(id))
        entry->UpdateTime(leftTime, middleTime, rightTime);
    else
        prayDataList.emplace_back(id, leftTime, middleTime, rightTime);
}

void UserData::UpdateDayValue(int val) { dayValue = Add(dayValue, val); }

void UserData::UpdateTotalValue(int val)
{
    totalValue = Add(totalValue, val);
    if (totalValue < 0)
        totalValue = 0;
}

void UserData::UpdateLastTimestamp()
{
    if (!IsNewDay(lastTimestamp))
        return;
    lastTimestamp = ToTimestamp();
    dayValue = 0;
}

std::int64_t UserData::ToTimestamp() { return LocalTimestamp::Now(); }

bool UserData::IsNewDay(std::int64_t recordTime)
{
    const engine::LocalDateTime record = LocalTimestamp::ToLocal(recordTime);
    const engine::LocalDateTime now = engine::Clock::LocalNow();
    // Whole dates: a clock turned back to any earlier date is not a new day.
    return std::tie(now.year, now.month, now.day) > std::tie(record.year, record.month, record.day);
}

std::string UserData::Unsound() const
{
    if (totalValue < 0)
        return "totalValue is below 0";
    if (dayValue < 0)
        return "dayValue is below 0";
    return {};
}
