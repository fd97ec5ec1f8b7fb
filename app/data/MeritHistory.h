#pragma once
// The merit history in memory: every day with merit, and the days changed
// since they were last stored. A strike needs only its own day's row, so the
// table is read a row at a time until someone asks for every day (Days()):
// a start over decades of history reads one row. The player
// record's owner adds merit here and hands the changed days to the record's
// write (HistoryTable::Writes), marking them stored once the mirror took them.
#include "app/data/MeritDay.h"
#include "app/data/MeritSource.h"

#include <map>
#include <set>
#include <vector>

class MeritHistory {
public:
    // Adds `value` merit (when positive) to `day` under its source.
    void Add(int day, MeritSource source, int value);
    // The changed days with their current counts, in date order.
    std::vector<MeritDay> Changed() const;
    bool HasChanges() const { return !changed.empty(); }
    // `written` reached the store: those days are no longer changed, unless
    // they changed again since.
    void MarkStored(const std::vector<MeritDay>& written);
    // Every day with merit, by day number.
    const std::map<int, MeritDay>& Days();
    // Raises `day`'s row to at least `merit`, the record's count of that day.
    // A kill between the record's file and its mirror can leave the row one
    // write behind the record; what is missing came from that write, and is
    // counted as strikes. False when nothing was missing (or nothing reads).
    bool KeepUpWith(int day, std::int64_t merit);
    // The table was read (a read that failed is tried again at the next use).
    bool IsLoaded() const { return loaded; }
    // `day`'s stored row was read, alone or with the whole table.
    bool Knows(int day) const { return loaded || readDays.count(day) != 0; }

private:
    // Reads the table once; what is already counted here keeps the larger counts.
    void Load();
    // Reads `day`'s row once, unless the whole table was; false when it cannot be read.
    bool LoadDay(int day);
    // Takes a stored row in: the larger of its counts and those counted here.
    void Merge(const MeritDay& row);

    std::map<int, MeritDay> days;
    std::set<int> changed;   // days not yet in the store as they are here
    std::set<int> readDays;  // days whose row was read alone
    bool loaded = false;     // the table was read (a failed read is tried again)
};
