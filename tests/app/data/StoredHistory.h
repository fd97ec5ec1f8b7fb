#pragma once
// The merit history's days as its table holds them, by day number, read past
// the player record's manager through the store's own connection.
#include "app/data/HistoryTable.h"

#include <map>
#include <vector>

inline std::map<int, MeritDay> StoredHistory()
{
    std::map<int, MeritDay> days;
    for (const MeritDay& day : HistoryTable::ReadAll().value_or(std::vector<MeritDay>{}))
        days[day.day] = day;
    return days;
}
