// Decoding the six configuration tables the build made from assets/tables:
// each table on its own (the file already in memory, as the loader hands it
// over), the six together, and the whole start-up load through the asset
// loader (six file reads polled frame by frame, decode, the data's arrays).
#include "app/config/ConfigData.h"
#include "app/config/ConfigManager.h"
#include "app/config/TableFile.h"
#include "app/core/MonoUpdateManager.h"
#include "app/data/UserDataManager.h"
#include "app/resources/AssetBundleManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/Downloads.h"
#include "engine/platform/Paths.h"
#include "engine/storage/FileSystem.h"

#include <BuildInfo.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Keeps each file's bytes for the whole run, keyed by sheet name. Inserting into a std::map leaves
// its other entries where they are, so a reference handed out by File stays good while further
// sheets are loaded.
std::map<std::string, std::vector<std::uint8_t>> files;

// Reads a sheet on its first request and returns the kept bytes afterwards. An empty vector means
// "not loaded yet", so a file of zero bytes would be read again on every call.
const std::vector<std::uint8_t>& File(const std::string& sheet)
{
    auto& bytes = files[sheet];
    if (bytes.empty()) {
        std::string error;
        auto content = engine::FileSystem::ReadAll(std::string(WOODENFISH_INSTALL_DATA_DIR "/Configs/") + sheet + ".bytes", error);
        if (!content) {
            std::fprintf(stderr, "%s (build the tables first)\n", error.c_str());
            // Ends the whole run, not just the current benchmark: without the built tables there
            // is nothing to decode.
            std::exit(1);
        }
        bytes.assign(content->begin(), content->end());
    }
    return bytes;
}

template <class T>
void BM_Decode(benchmark::State& state)
{
    // Fetched ahead of the loop, so the disk read stays out of the timing. T supplies both the
    // sheet's name and the row type to decode.
    const auto& bytes = File(std::string(T::excelInfo.Sheet));
    std::string error;
    for (auto _ : state) {
        auto table = TableFile::Read<T>(bytes, error);
        // Without this the compiler could drop a decode whose result nobody reads.
        benchmark::DoNotOptimize(table);
    }
    // The total over the run, from which the library derives a rate: 1,000 passes over a
    // 2,000-byte table report 2,000,000 bytes.
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes.size()));
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(BM_Decode<FishConfigure>)->Name("decode/fish")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode<SoundConfig>)->Name("decode/sound")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode<PrayConfigure>)->Name("decode/pray")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode<TextConfigure>)->Name("decode/text")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode<ConfucianConfig>)->Name("decode/confucian")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode<SceneConfig>)->Name("decode/scene")->Unit(benchmark::kMicrosecond);

void BM_DecodeAllSix(benchmark::State& state)
{
    std::string error;
    for (auto _ : state) {
        // File is called inside the timed loop here, so a pass includes six map lookups, and the
        // first pass also reads any sheet not yet kept.
        benchmark::DoNotOptimize(TableFile::Read<FishConfigure>(File("fish"), error));
        benchmark::DoNotOptimize(TableFile::Read<SoundConfig>(File("sound"), error));
        benchmark::DoNotOptimize(TableFile::Read<PrayConfigure>(File("pray"), error));
        benchmark::DoNotOptimize(TableFile::Read<TextConfigure>(File("text"), error));
        benchmark::DoNotOptimize(TableFile::Read<ConfucianConfig>(File("confucian"), error));
        benchmark::DoNotOptimize(TableFile::Read<SceneConfig>(File("scene"), error));
    }
}
BENCHMARK(BM_DecodeAllSix)->Name("decode/all six")->Unit(benchmark::kMicrosecond);

// From ConfigData's first use to the six arrays filled, polling every frame
// without a frame pause: the loader's own cost for the start-up tables.
void BM_LoadThroughTheLoader(benchmark::State& state)
{
    engine::Paths::SetInstallDataPath(WOODENFISH_INSTALL_DATA_DIR);
    long frames = 0;
    for (auto _ : state) {
        // The singletons outlive a pass. Unless they are reset, the arrays would still be full
        // from the pass before and the polling loop below would end at once. These resets are part
        // of the measured time.
        AssetBundleManager::ResetForTests();
        ConfigManager::ResetForTests();
        ConfigData::ResetForTests();
        MonoUpdateManager::updateAction = nullptr;
        ConfigManager::Instance().StartUp();
        AssetBundleManager::Instance().StartUp();
        ConfigData& data = ConfigData::Instance();
        // Waits for rows in all six arrays, as the tables may arrive in different polls; one array
        // still empty keeps the loop going.
        while (data.SceneArr().empty() || data.FishDataArr().empty() || data.SoundArr().empty() || data.PrayArr().empty() ||
               data.TextArr().empty() || data.ConfucianArr().empty()) {
            engine::Downloads::Advance();
            MonoUpdateManager::updateAction();
            ++frames;
        }
    }
    // Averaged over the passes: 300 polls in 100 passes show as 3.
    state.counters["polls"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadThroughTheLoader)->Name("load/six tables through the loader")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Keeps log lines off stderr, and the cost of writing them there out of the load timing.
    engine::Log::SetStderrSink(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
