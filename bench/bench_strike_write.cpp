// The main thread's cost of one strike's bookkeeping, measured through the
// call a strike makes, UserDataManager::UpdateDayValue(1), on a record kept in
// FOLDER: COUNT strikes GAP_MS apart (the gap leaves room for any work the
// store does after the call returns). Prints the mean time of the call and the
// size of the stored record, for the floor's raw durable write of as many bytes
// (bench/figures.sh runs the two alternately).
//
//   build/bench/bench_strike_write FOLDER COUNT GAP_MS
#include "PlayerStoreBench.h"
#include "app/data/UserDataManager.h"
#include "engine/storage/KeyValueStore.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_strike_write FOLDER COUNT GAP_MS\n");
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    const int count = std::max(1, std::atoi(argv[2])), gapMs = std::atoi(argv[3]);
    PreparePlayerStore(argv[1]);
    UserDataManager& manager = UserDataManager::Instance();
    const std::int64_t before = manager.DayValue();
    Clock::duration spent{};
    for (int i = 0; i < count; ++i) {
        auto start = Clock::now();
        manager.UpdateDayValue(1);
        spent += Clock::now() - start;
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
    }
    const bool counted = manager.DayValue() - before == count;
    const std::size_t bytes = StoredRecordBytes().size();
    manager.Release();
    engine::KeyValueStore::Close();
    if (!counted || bytes == 0) {
        std::fprintf(stderr, "bench_strike_write: the record did not keep the strikes\n");
        return 1;
    }
    std::printf("strike_us=%.1f record_bytes=%zu\n", std::chrono::duration<double, std::micro>(spent).count() / count,
                bytes);
    return 0;
}
