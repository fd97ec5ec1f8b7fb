#pragma once
// Ten years of merit days up to today, every one with merit, stored in the
// key-value store of the data folder in use before the app starts (the
// player record's first read takes the history with it).
#include "app/data/HistoryTable.h"
#include "app/data/MeritDay.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Clock.h"

#include <vector>

constexpr int TenYears = 3650;

// The days stored, or none when they could not be.
inline std::vector<MeritDay> StoreTenYears()
{
    const int today = MeritDay::DayOf(engine::Clock::LocalNow());
    std::vector<MeritDay> days;
    for (int day = today - TenYears + 1; day <= today; ++day)
        days.push_back({day, 100 + (day * 37) % 400, day % 4 == 0 ? 180 : 0, day % 29 == 0 ? 1000 : 0});
    if (!engine::KeyValueStore::Run(HistoryTable::Writes(days)))
        return {};
    engine::KeyValueStore::Close();
    return days;
}
