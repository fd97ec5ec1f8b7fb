// Per-frame cost of the tween manager and the timer package: 200 running tweens
// (moves, fades, scales and value tweens on a small UI tree) stepped once per
// frame, 200 looping timers, and the start-to-finish churn of short tweens.
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// One frame at 90 frames a second, about 11.1 ms.
constexpr float Step = 1.0f / 90;

// Builds one node per tween and shares the four kinds out by i % 4, so 200 gives 50 of each. The
// value tweens hold `sink` by reference, so it must outlive them.
void StartTweens(int count, float& sink)
{
    SceneObject* root = Scene::Create("Root");
    root->AddComponent<UIRect>();
    for (int i = 0; i < count; ++i) {
        SceneObject* node = root->CreateChild("Item" + std::to_string(i));
        auto* rect = node->AddComponent<UIRect>();
        auto* image = node->AddComponent<Image>();
        // From 0.5 s to 2.49 s for 200 items, which spreads the loop ends over many frames.
        float duration = 0.5f + 0.01f * i;
        switch (i % 4) {
        // A loop count of -1 repeats without end, here and in the other cases, so the load does
        // not shrink however many frames are run.
        case 0: Tweens::MoveAnchoredY(rect, 500, duration).SetLoops(-1, LoopMode::Yoyo); break;
        case 1: Tweens::Fade(image, 0, duration).SetEase(Ease::InOutSine).SetLoops(-1, LoopMode::Yoyo); break;
        case 2: Tweens::ScaleTo(node, 1.2f, duration).SetEase(Ease::OutBounce).SetLoops(-1, LoopMode::Restart); break;
        case 3: Tweens::Value(0, 100, duration, [&sink](float v) { sink += v; }).SetLoops(-1).LinkTo(node); break;
        }
    }
}

void BM_Update200Tweens(benchmark::State& state)
{
    Time::Reset();
    Tweens::Reset();
    float sink = 0;
    StartTweens(static_cast<int>(state.range(0)), sink);
    for (auto _ : state) {
        Time::Advance(Step);
        Tweens::Update();
    }
    benchmark::DoNotOptimize(sink);
    // Read before the reset below, which drops the tweens.
    state.counters["tweens"] = Tweens::ActiveCount();
    // A rate turned over gives time per tween step, in seconds: 1,000 frames of 200 tweens in 4 ms
    // make 4e-3 / 200,000 = 2e-8, or 20 ns.
    state.counters["per_tween_ns"] = benchmark::Counter(static_cast<double>(state.iterations()) * state.range(0),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The tweens go first, while the components they move and the local `sink` still exist.
    Tweens::Reset();
    Scene::Clear();
}
BENCHMARK(BM_Update200Tweens)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_Update200Timers(benchmark::State& state)
{
    Time::Reset();
    Timers::Reset();
    long fires = 0;
    // Periods run from 0.2 s to 1.195 s, so the timers do not all fire in the same frame.
    for (int i = 0; i < 200; ++i)
        Timers::Register(0.2f + 0.005f * i, [&fires] { ++fires; }, TimerRepeat::Loop);
    for (auto _ : state) {
        Time::Advance(Step);
        Timers::Update();
    }
    benchmark::DoNotOptimize(fires);
    // The callbacks hold the local `fires` by reference and must not outlast this function.
    Timers::Reset();
}
BENCHMARK(BM_Update200Timers)->Unit(benchmark::kMicrosecond);

// A floating "+1" per strike: start a 1 s rise, let it finish, drop it.
void BM_TweenChurn(benchmark::State& state)
{
    Time::Reset();
    Tweens::Reset();
    SceneObject* node = Scene::Create("Item");
    auto* rect = node->AddComponent<UIRect>();
    int completions = 0;
    for (auto _ : state) {
        Tweens::MoveAnchoredY(rect, 500, 0.05f).OnComplete([&completions] { ++completions; });
        // Five steps make about 0.056 s, just past the tween's 0.05 s; four would stop at 0.044 s.
        // Each pass thus covers the start, the updates and the completion.
        for (int i = 0; i < 5; ++i) {
            Time::Advance(Step);
            Tweens::Update();
        }
    }
    benchmark::DoNotOptimize(completions);
    Tweens::Reset();
    Scene::Clear();
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

} // namespace

// Supplies main, so it stands outside the unnamed namespace.
BENCHMARK_MAIN();
