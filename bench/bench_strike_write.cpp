// The main thread's cost of one strike's bookkeeping, measured through the
// call a strike makes, UserDataManager::UpdateDayValue(1), on a record kept in
// FOLDER: COUNT strikes GAP_MS apart (the gap leaves room for any work the
// store does after the call returns). After each call the main thread works
// on the frame for DRAW_US (default 1000: less than a strike frame's drawing
// on the main screen), then waits where the frame is shown until the record
// file holds the strike; that wait counts too. Prints the mean cost, its two
// parts and the size of the stored record, for the floor's raw durable write
// of as many bytes (bench/figures.sh runs the two alternately). OFFERINGS
// (default 4) lit offerings make the record as large as years of use do.
//
//   build/bench/bench_strike_write FOLDER COUNT GAP_MS [DRAW_US [OFFERINGS]]
#include "PlayerStoreBench.h"
#include "app/data/UserDataManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/FrameSteps.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Busy, as a main thread drawing a frame is.
void WorkFor(std::chrono::microseconds time)
{
    for (const auto end = Clock::now() + time; Clock::now() < end;) {
    }
}

double Micros(Clock::duration time, int count) { return std::chrono::duration<double, std::micro>(time).count() / count; }

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: bench_strike_write FOLDER COUNT GAP_MS [DRAW_US [OFFERINGS]]\n");
        return 2;
    }
    const int count = std::max(1, std::atoi(argv[2])), gapMs = std::atoi(argv[3]);
    const std::chrono::microseconds draw(argc >= 5 ? std::atoi(argv[4]) : 1000);
    const int offerings = argc == 6 ? std::max(0, std::atoi(argv[5])) : 4;
    PreparePlayerStore(argv[1], offerings);
    UserDataManager& manager = UserDataManager::Instance();
    const std::int64_t before = manager.DayValue();
    Clock::duration calls{}, waits{};
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        manager.UpdateDayValue(1);
        const auto returned = Clock::now();
        WorkFor(draw);
        const auto shown = Clock::now();
        engine::FrameSteps::Run(engine::FrameStage::BeforeShowing);
        const auto end = Clock::now();
        calls += returned - start;
        waits += end - shown;
        std::this_thread::sleep_until(start + std::chrono::milliseconds(gapMs));
    }
    const bool counted = manager.DayValue() - before == count;
    const std::size_t bytes = StoredRecordBytes().size();
    manager.Release();
    engine::KeyValueStore::Close();
    if (!counted || bytes == 0) {
        std::fprintf(stderr, "bench_strike_write: the record did not keep the strikes\n");
        return 1;
    }
    std::printf("strike_us=%.1f call_us=%.1f wait_us=%.1f draw_us=%lld record_bytes=%zu offerings=%d\n",
                Micros(calls + waits, count), Micros(calls, count), Micros(waits, count),
                static_cast<long long>(draw.count()), bytes, offerings);
    return 0;
}
