#pragma once
// The task runner's record of one started task: what it waits for and which
// coroutine of its chain (the task or a child it awaits) is to be resumed.
#include "engine/core/Handle.h"
#include "engine/time/Task.h"

#include <coroutine>

namespace engine {

class SceneObject;

struct TaskRun : Tracked {
    Task task;                          // owns the outermost coroutine
    std::coroutine_handle<> current;    // innermost coroutine of the chain
    TaskWait wait = TaskWait::None;
    double remaining = 0;               // seconds left for Seconds / RealSeconds
    long waitFrame = 0;                 // frame in which the wait began; it does not count
    Handle<SceneObject> owner;
    bool owned = false;
    bool finished = false;              // ran to its end or failed

    void Stop() { EndLife(); }
};

} // namespace engine
