/*
 * Keeps a list of started coroutines and resumes each when its wait is over. Starting a task runs
 * it at once to its first wait; after that the per-frame update handles timed and next-frame
 * waits, and the end-of-frame pass handles the rest. Stopping only marks a record as dead. The
 * sweep frees it later, when no coroutine is being resumed and no pass is walking the list, so
 * tasks may start or stop tasks while they run.
 */
#include "engine/time/Tasks.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StateResets.h"
#include "engine/time/StepHelpers.h"
#include "engine/time/TaskRun.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct TaskState {
    std::vector<std::unique_ptr<TaskRun>> runs;
    int runningDepth = 0;      // coroutines being resumed right now
    // Set during both Update and EndOfFrame, so neither can run inside the other and no sweep
    // shifts the list under their indices.
    bool updating = false;
};

TaskState& State()
{
    static TaskState state;
    static KeptReset reset;
    reset.Keep([] { Tasks::Reset(); });
    return state;
}

// The flag tells a task whose owner was destroyed from one started without an owner, whose handle
// is empty as well.
bool OwnerGone(const TaskRun& run) { return run.owned && !run.owner; }

void Resume(TaskRun& run)
{
    // Counted as a depth because a running task may start another, which resumes inside this call.
    // While it is above zero no sweep can free `run`.
    ++State().runningDepth;
    run.wait = TaskWait::None;
    run.current.resume();
    --State().runningDepth;
    if (run.finished)
        run.Stop();
}

// Frees stopped tasks once no coroutine is running.
void Sweep()
{
    TaskState& state = State();
    if (state.runningDepth > 0 || state.updating)
        return;
    // Destroying a coroutine runs its locals' destructors, which may stop or start
    // tasks; take the dead records out of the list first.
    std::vector<std::unique_ptr<TaskRun>> dead;
    for (auto& run : state.runs)
        if (!run->IsAlive())
            dead.push_back(std::move(run));
    if (dead.empty())
        return;
    // The moved-out records left null entries, which must go before any destructor below runs code
    // that walks the list.
    std::erase(state.runs, nullptr);
    // Keeps a destructor that stops or starts a task from sweeping again in the middle of this
    // one; what it stops waits for a later sweep.
    ++state.runningDepth;
    dead.clear();
    --state.runningDepth;
}

} // namespace

TaskHandle::TaskHandle(TaskRun* run) : run_(run) {}

bool TaskHandle::IsRunning() const { return run_.Get() != nullptr; }

void TaskHandle::Stop()
{
    if (TaskRun* run = run_.Get()) {
        run->Stop();
        Sweep();
    }
}

TaskHandle Tasks::Start(Task task, SceneObject* owner)
{
    if (!task.Valid() || task.Done())
        return {};
    if (owner && !owner->IsAlive()) {
        Log::Warning("Tasks::Start: the owner no longer exists; the task is not started");
        return {};
    }
    auto& runs = State().runs;
    runs.push_back(std::make_unique<TaskRun>());
    TaskRun* run = runs.back().get();
    run->task = std::move(task);
    run->current = run->task.coroutine_;
    // Set before the first resume, so the coroutine can reach its record from its very first wait.
    run->task.coroutine_.promise().run = run;
    run->owner = Handle<SceneObject>(owner);
    run->owned = owner != nullptr;
    Resume(*run);
    // Made before the sweep, which may free the record if the task has already ended.
    TaskHandle handle(run);
    Sweep();
    return handle;
}

void Tasks::Update()
{
    TaskState& state = State();
    if (state.updating) {
        Log::Error("Tasks::Update was called from inside a task; the frame loop steps tasks once per frame");
        return;
    }
    state.updating = true;
    long frame = Time::FrameCount();
    // Tasks started meanwhile land behind `count` and the list never shrinks here.
    size_t count = state.runs.size();
    for (size_t i = 0; i < count; ++i) {
        TaskRun& run = *state.runs[i];
        if (!run.IsAlive())
            continue;
        if (OwnerGone(run)) {
            run.Stop();
            continue;
        }
        switch (run.wait) {
        case TaskWait::Seconds:
        case TaskWait::RealSeconds:
            // The frame in which the wait began does not count: a 1 s wait begun in frame 10 with
            // 0.25 s frames is first reduced in frame 11 and ends in frame 14.
            if (run.waitFrame == frame)
                break;
            run.remaining -= run.wait == TaskWait::Seconds ? Time::DeltaTime() : Time::UnscaledDeltaTime();
            if (run.remaining <= StepHelpers::TimeSlack)
                Resume(run);
            break;
        case TaskWait::NextFrame:
            if (run.waitFrame != frame)
                Resume(run);
            break;
        case TaskWait::None:
        case TaskWait::EndOfFrame:
            break;
        }
    }
    state.updating = false;
    Sweep();
}

void Tasks::EndOfFrame()
{
    TaskState& state = State();
    if (state.updating) {
        Log::Error("Tasks::EndOfFrame was called from inside a task");
        return;
    }
    state.updating = true;
    // A task that waits for the end of the frame again is already behind the index, and one
    // started meanwhile lies beyond the count, so both wait for the next pass.
    size_t count = state.runs.size();
    for (size_t i = 0; i < count; ++i) {
        TaskRun& run = *state.runs[i];
        if (!run.IsAlive() || run.wait != TaskWait::EndOfFrame)
            continue;
        if (OwnerGone(run))
            run.Stop();
        else
            Resume(run);
    }
    state.updating = false;
    Sweep();
}

void Tasks::StopAll()
{
    for (auto& run : State().runs)
        run->Stop();
    // Does nothing when called from inside a task; the records are then freed by the sweep that
    // follows the running pass or start.
    Sweep();
}

int Tasks::RunningCount()
{
    return static_cast<int>(std::count_if(State().runs.begin(), State().runs.end(),
                                          [](const std::unique_ptr<TaskRun>& run) { return run->IsAlive(); }));
}

FrameNeed Tasks::Need()
{
    FrameNeed soonest = FrameNeed::None();
    for (auto& run : State().runs) {
        if (!run->IsAlive())
            continue;
        switch (run->wait) {
        // Game time is converted to real time: 1 s left at time scale 0.5 is due in 2 s, and at
        // scale 0 it asks for no frame.
        case TaskWait::Seconds: soonest = soonest.Sooner(FrameNeed::OnClock(run->remaining, Time::TimeScale())); break;
        case TaskWait::RealSeconds: soonest = soonest.Sooner(FrameNeed::OnClock(run->remaining, 1.0)); break;
        case TaskWait::NextFrame:
        case TaskWait::EndOfFrame: return FrameNeed::Now();
        case TaskWait::None: break;
        }
    }
    return soonest;
}

void Tasks::Reset() { StopAll(); }

} // namespace engine
