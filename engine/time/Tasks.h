#pragma once
// The task runner: resumable tasks (engine::Task coroutines) stepped once per
// frame. Tasks::Update resumes tasks whose seconds have passed or that wait for
// the next frame; Tasks::EndOfFrame, called by the frame loop after drawing,
// resumes those waiting for the end of the frame.
//
// A wait counts from the frame in which it began: a task that waits for 1 s at
// game time t goes on in the first frame at or after t + 1. A task tied to a
// scene object is stopped, at its current wait, when the object is destroyed.
// Stopping destroys the coroutine (its locals are destroyed, nothing more runs)
// once no task is running, so a task may stop itself or others.
#include "engine/time/FrameNeed.h"
#include "engine/time/Task.h"
#include "engine/time/TaskHandle.h"

namespace engine {

class SceneObject;

class Tasks {
public:
    // Runs `task` at once up to its first wait. The handle is empty when the task
    // has already ended, or when `owner` is given but no longer exists.
    static TaskHandle Start(Task task, SceneObject* owner = nullptr);

    static void Update();
    static void EndOfFrame();

    static void StopAll();
    static int RunningCount();
    // The soonest wait to end: a task waiting for a frame needs the next one.
    static FrameNeed Need();

    // Stops every task.
    static void Reset();
};

} // namespace engine
