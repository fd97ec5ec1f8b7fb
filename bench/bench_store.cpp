// The main thread's cost of one strike's bookkeeping, UpdateDayValue(1):
// serialise the player record, encipher it, write and rename the file (the
// syncs and the mirror's commit wait on the writer thread). Beside it, the
// floor any durable store pays: the same bytes written with the same
// durability (temporary file, sync, rename, folder sync). The parts (serialise
// + encipher, mirror) show where the time goes, a strike that waits for its
// writer shows the whole durable write, and the ratio of the first two is
// printed at the end.
#include "PlayerStoreBench.h"
#include "app/core/GameTools.h"
#include "app/data/JsonDataTool.h"
#include "app/data/UserDataManager.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace {

std::unique_ptr<TempFolder> folder;

void Prepare()
{
    folder = std::make_unique<TempFolder>();
    PreparePlayerStore(folder->Path());
}

void BM_UpdateDayValue(benchmark::State& state)
{
    UserDataManager& manager = UserDataManager::Instance();
    for (auto _ : state)
        manager.UpdateDayValue(1);
    state.counters["file_bytes"] = static_cast<double>(StoredRecordBytes().size());
}
BENCHMARK(BM_UpdateDayValue)->Unit(benchmark::kMicrosecond);

void BM_UpdateDayValueThenFlush(benchmark::State& state)
{
    UserDataManager& manager = UserDataManager::Instance();
    for (auto _ : state) {
        manager.UpdateDayValue(1);
        manager.Flush();
    }
}
BENCHMARK(BM_UpdateDayValueThenFlush)->Unit(benchmark::kMicrosecond);

void BM_DurableWriteOfTheSameBytes(benchmark::State& state)
{
    const std::string bytes = StoredRecordBytes();
    const std::string path = *folder / "json/plain.bytes";
    std::string error;
    for (auto _ : state)
        if (!engine::FileSystem::WriteAtomic(path, bytes, error))
            state.SkipWithError(error.c_str());
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DurableWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

void BM_SerialiseAndEncipher(benchmark::State& state)
{
    UserData record = JsonDataTool::ReadJson<UserData>("woodenfish.tavvel");
    for (auto _ : state) {
        ++record.dayValue;
        std::string text = GameTools::Encrypt(engine::JsonRecord::ToJson(record).dump(4));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SerialiseAndEncipher)->Unit(benchmark::kMicrosecond);

void BM_MirrorWrite(benchmark::State& state)
{
    const std::string bytes = StoredRecordBytes().substr(3);
    for (auto _ : state)
        engine::KeyValueStore::SetString("bench.mirror", bytes);
}
BENCHMARK(BM_MirrorWrite)->Unit(benchmark::kMicrosecond);

// The two side by side, alternating within one loop, so that the disk's mood
// (other processes syncing) weighs on both alike.
double interleavedRatio = 0;

void BM_StrikeBesideDurableWrite(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    UserDataManager& manager = UserDataManager::Instance();
    const std::string bytes = StoredRecordBytes();
    const std::string path = *folder / "json/plain.bytes";
    std::string error;
    Clock::duration strike{}, write{};
    for (auto _ : state) {
        auto start = Clock::now();
        manager.UpdateDayValue(1);
        auto middle = Clock::now();
        engine::FileSystem::WriteAtomic(path, bytes, error);
        auto end = Clock::now();
        strike += middle - start;
        write += end - middle;
    }
    const double n = static_cast<double>(state.iterations());
    const double strikeUs = std::chrono::duration<double, std::micro>(strike).count() / n;
    const double writeUs = std::chrono::duration<double, std::micro>(write).count() / n;
    state.counters["strike_us"] = strikeUs;
    state.counters["write_us"] = writeUs;
    state.counters["ratio"] = interleavedRatio = strikeUs / writeUs;
}
BENCHMARK(BM_StrikeBesideDurableWrite)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps each benchmark's mean real time for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                realMicros[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> realMicros;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Prepare();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto strike = reporter.realMicros.find("BM_UpdateDayValue");
    const auto floor = reporter.realMicros.find("BM_DurableWriteOfTheSameBytes");
    if (strike != reporter.realMicros.end() && floor != reporter.realMicros.end() && floor->second > 0)
        std::printf("UpdateDayValue(1) %.1f us, durable write of the same bytes %.1f us: ratio %.2f\n", strike->second,
                    floor->second, strike->second / floor->second);
    if (interleavedRatio > 0)
        std::printf("alternating in one loop: ratio %.2f\n", interleavedRatio);

    UserDataManager::Instance().Release();
    engine::KeyValueStore::Close();
    folder.reset();
    benchmark::Shutdown();
    return 0;
}
