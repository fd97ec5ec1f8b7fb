#pragma once
// What a caller keeps of a started task; empty once the task has ended or been stopped.
#include "engine/core/Handle.h"

namespace engine {

struct TaskRun;

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(TaskRun* run);

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // Ends the task at its current wait; called from inside the task itself, the
    // task still runs on to its next co_await and ends there.
    void Stop();

private:
    Handle<TaskRun> run_;
};

} // namespace engine
