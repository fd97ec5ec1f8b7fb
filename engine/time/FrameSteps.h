#pragma once
// Work that runs at fixed points of every frame (the audio system's clocks, the
// downloads' polling, a benchmark's probe). The frame loop runs each stage; the
// systems that need a stage add their step once, without knowing the loop.
#include <functional>

namespace engine {

enum class FrameStage {
    AfterUpdate,   // after the components' Update and LateUpdate (tweens, tasks)
    EndOfFrame,    // after drawing (end-of-frame waiters)
};

class FrameSteps {
public:
    static void Add(FrameStage stage, std::function<void()> step);
    // Runs the stage's steps as they stood when it began (a step may add steps).
    static void Run(FrameStage stage);
};

} // namespace engine
