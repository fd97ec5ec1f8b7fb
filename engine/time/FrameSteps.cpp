/*
 * Keeps one list of callbacks per frame stage and a separate set of need callbacks, shared by the
 * whole process. Steps run in the order they were added and stay for good, while needs are asked
 * in id order and can be removed. The lists are made on first use, so they can be filled before
 * main runs.
 */
#include "engine/time/FrameSteps.h"

#include <map>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Steps(FrameStage stage)
{
    static std::vector<std::function<void()>> afterUpdate;
    static std::vector<std::function<void()>> beforeShowing;
    static std::vector<std::function<void()>> endOfFrame;
    switch (stage) {
    case FrameStage::AfterUpdate:
        return afterUpdate;
    case FrameStage::BeforeShowing:
        return beforeShowing;
    case FrameStage::EndOfFrame:
        break;
    }
    return endOfFrame;
}

struct NeedList {
    std::map<int, std::function<FrameNeed()>> needs;
    int nextId = 1;
};

// Never destroyed: owners that outlive main remove their needs after it.
NeedList& Needs()
{
    static NeedList* list = new NeedList;
    return *list;
}

} // namespace

void FrameSteps::Add(FrameStage stage, std::function<void()> step) { Steps(stage).push_back(std::move(step)); }

void FrameSteps::Run(FrameStage stage)
{
    // Walks a copy, since a step that calls Add may reallocate the live list.
    for (auto& step : std::vector(Steps(stage)))
        step();
}

int FrameSteps::AddNeed(std::function<FrameNeed()> need)
{
    auto& list = Needs();
    // Ids start at 1, which leaves 0 free to mean no need in ScopedFrameNeed.
    int id = list.nextId++;
    list.needs.emplace(id, std::move(need));
    return id;
}

void FrameSteps::RemoveNeed(int id) { Needs().needs.erase(id); }

FrameNeed FrameSteps::Need()
{
    FrameNeed soonest = FrameNeed::None();
    for (auto& [id, need] : Needs().needs) {
        soonest = soonest.Sooner(need());
        // Nothing is sooner than now, so the rest go unasked.
        if (soonest.IsNow())
            break;
    }
    return soonest;
}

} // namespace engine
