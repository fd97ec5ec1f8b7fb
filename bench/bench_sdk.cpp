// Cost of the house ad network's overlays: building a rewarded-video overlay
// with its pictures rasterised afresh (the first ad at a screen size) and from
// the picture cache (every later ad), and one drawn frame while it animates,
// headless at the default window size.
#include "HeadlessBench.h"

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/sdk/house/HouseAdOverlay.h"
#include "engine/sdk/house/HouseCreative.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"
#include "engine/time/Tweens.h"


#include <cstdlib>

using namespace engine;

namespace {

HouseAdOverlay* OpenOverlay()
{
    return HouseAdOverlay::Open(HouseOverlayKind::RewardVideo, HouseCreative::At(0), 15, "木鱼", {});
}

void Clear()
{
    Scene::Clear();
    Tweens::Reset();
    Tasks::Reset();
}

void BM_OpenOverlayUncached(benchmark::State& state)
{
    int width = 405;
    for (auto _ : state) {
        // A new screen width each time: every picture is rasterised again.
        Screen::Set(++width, 877, 96);
        benchmark::DoNotOptimize(OpenOverlay());
        state.PauseTiming();
        Clear();
        state.ResumeTiming();
    }
    Screen::Set(405, 877, 96);
}

void BM_OpenOverlayCached(benchmark::State& state)
{
    Screen::Set(405, 877, 96);
    OpenOverlay();
    Clear();
    for (auto _ : state) {
        benchmark::DoNotOptimize(OpenOverlay());
        state.PauseTiming();
        Clear();
        state.ResumeTiming();
    }
}

void BM_DrawnFrameWithOverlay(benchmark::State& state)
{
    if (!OpenHeadlessFrame(state))
        return;
    OpenOverlay();
    for (int i = 0; i < 10; ++i)
        Application::RunFrame();
    for (auto _ : state)
        Application::RunFrame();
    Clear();
    Application::Close();
}

} // namespace

BENCHMARK(BM_OpenOverlayUncached)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenOverlayCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawnFrameWithOverlay)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
