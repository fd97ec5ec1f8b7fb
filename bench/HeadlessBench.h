#pragma once
// What the benchmarks of headless frames share: the frame opened at the app's
// headless step (a benchmark that cannot open it is skipped with the reason),
// and a main that keeps SDL offscreen.
#include "engine/app/Application.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

inline bool OpenHeadlessFrame(benchmark::State& state)
{
    engine::ApplicationOptions options;
    options.headless = true;
    options.fixedStep = 1.0f / 90.0f;
    std::string error;
    if (engine::Application::Open(options, error))
        return true;
    state.SkipWithError(error.c_str());
    return false;
}

inline int RunOffscreenBenchmarks(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
