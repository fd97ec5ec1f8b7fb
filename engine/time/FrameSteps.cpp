#include "engine/time/FrameSteps.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Steps(FrameStage stage)
{
    static std::vector<std::function<void()>> afterUpdate;
    static std::vector<std::function<void()>> endOfFrame;
    return stage == FrameStage::AfterUpdate ? afterUpdate : endOfFrame;
}

} // namespace

void FrameSteps::Add(FrameStage stage, std::function<void()> step) { Steps(stage).push_back(std::move(step)); }

void FrameSteps::Run(FrameStage stage)
{
    for (auto& step : std::vector(Steps(stage)))
        step();
}

} // namespace engine
