#pragma once
// Days of merit written as runs: a first day and how many days in a row
// follow it, each with some merit.
#include "app/data/MeritDay.h"

#include <map>
#include <vector>

struct MeritRun {
    int year, month, day; // the first day
    int length;           // days in a row with merit
};

inline std::map<int, MeritDay> DaysOf(const std::vector<MeritRun>& runs)
{
    std::map<int, MeritDay> days;
    for (const MeritRun& run : runs)
        for (int offset = 0; offset < run.length; ++offset) {
            const int day = MeritDay::DayOf(run.year, run.month, run.day) + offset;
            days[day] = MeritDay{day, 10 + offset, 0, 0};
        }
    return days;
}
