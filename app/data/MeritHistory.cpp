/*
 * Counts merit per day in memory, reading stored rows only when needed and tracking the days still
 * to be written. Stored rows enter through Merge, so a late read cannot lower counts made here.
 * Days handed out by Changed stay marked until MarkStored is given the same counts.
 */
#include "app/data/MeritHistory.h"

#include "app/data/HistoryTable.h"

#include <algorithm>
#include <limits>

namespace {

std::int64_t Raised(std::int64_t count, int value)
{
    std::int64_t sum;
    // A sum past the 64-bit range stays at the maximum instead of wrapping negative.
    return __builtin_add_overflow(count, std::int64_t{value}, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

} // namespace

void MeritHistory::Load()
{
    if (loaded)
        return;
    auto stored = HistoryTable::ReadAll();
    if (!stored)
        return;
    // Set only after a successful read, so a failed one is retried; Knows then no longer needs
    // readDays.
    loaded = true;
    readDays.clear();
    for (const MeritDay& row : *stored)
        Merge(row);
}

bool MeritHistory::LoadDay(int day)
{
    if (Knows(day))
        return true;
    auto stored = HistoryTable::ReadDay(day);
    if (!stored)
        return false;
    readDays.insert(day);
    for (const MeritDay& row : *stored)
        Merge(row);
    return true;
}

void MeritHistory::Merge(const MeritDay& row)
{
    auto [entry, added] = days.try_emplace(row.day, row);
    if (added)
        return;
    MeritDay& day = entry->second;
    // The larger count, not the sum, since both may include the same merit: 5 here and 3 stored
    // stay 5.
    day.strikes = std::max(day.strikes, row.strikes);
    day.automatic = std::max(day.automatic, row.automatic);
    day.granted = std::max(day.granted, row.granted);
}

void MeritHistory::Add(int day, MeritSource source, int value)
{
    if (value <= 0)
        return;
    LoadDay(day);
    MeritDay& entry = days.try_emplace(day, MeritDay{day}).first->second;
    std::int64_t& count = source == MeritSource::Strike       ? entry.strikes
                        : source == MeritSource::AutoStrike ? entry.automatic
                                                             : entry.granted;
    count = Raised(count, value);
    changed.insert(day);
}

std::vector<MeritDay> MeritHistory::Changed() const
{
    std::vector<MeritDay> rows;
    rows.reserve(changed.size());
    for (int day : changed)
        rows.push_back(days.at(day));
    return rows;
}

void MeritHistory::MarkStored(const std::vector<MeritDay>& written)
{
    // A day written at 10 that has since risen to 12 differs from its row and stays changed.
    for (const MeritDay& row : written)
        if (auto found = days.find(row.day); found != days.end() && found->second == row)
            changed.erase(row.day);
}

bool MeritHistory::KeepUpWith(int day, std::int64_t merit)
{
    if (!LoadDay(day))
        return false;
    MeritDay& entry = days.try_emplace(day, MeritDay{day}).first->second;
    // With merit 12 and a row of 7 + 2 + 1, 2 are missing and strikes become 9.
    const std::int64_t missing = merit - entry.Merit();
    if (missing <= 0) {
        // Drops the empty entry try_emplace may have just made, so Days lists no day without
        // merit.
        if (entry.Merit() == 0)
            days.erase(day);
        return false;
    }
    entry.strikes += missing;
    changed.insert(day);
    return true;
}

const std::map<int, MeritDay>& MeritHistory::Days()
{
    Load();
    return days;
}
