// Gives a data folder a long merit history: one row a day for YEARS years up
// to today, each day a few hundred strikes, written into the folder's own
// database beside whatever it holds. The start-up figure over a long history
// (bench/figures.sh) runs the app on such a folder.
//
//   build/bench/bench_seed_history FOLDER YEARS
#include "app/data/HistoryTable.h"
#include "app/data/MeritDay.h"
#include "engine/platform/Paths.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Clock.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: bench_seed_history FOLDER YEARS\n");
        return 2;
    }
    engine::Paths::SetPersistentDataPath(argv[1]);
    const engine::LocalDateTime now = engine::Clock::LocalNow();
    const int today = MeritDay::DayOf(now.year, now.month, now.day);
    const int days = std::atoi(argv[2]) * 365;
    std::vector<MeritDay> rows;
    rows.reserve(days);
    // Yesterday and before: today's row is the record's own.
    for (int day = today - days; day < today; ++day)
        rows.push_back({day, 100 + day % 300, day % 7, day % 30 == 0 ? 1000 : 0});
    const bool written = engine::KeyValueStore::Run(HistoryTable::Writes(rows));
    engine::KeyValueStore::Close();
    if (!written) {
        std::fprintf(stderr, "bench_seed_history: the rows were not written to %s\n", argv[1]);
        return 1;
    }
    std::printf("history_days=%d\n", days);
    return 0;
}
