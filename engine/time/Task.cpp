/*
 * Passes control between a coroutine, the child it awaits and the runner, through the TaskRun that
 * their promises share. A wait writes its terms into that record and returns to the runner;
 * awaiting a child makes the child current, and the child's normal end makes the parent current
 * again. The run must be set in the outermost promise before the first resume.
 */
#include "engine/time/Task.h"

#include "engine/core/Log.h"
#include "engine/time/TaskRun.h"
#include "engine/time/Time.h"

#include <cassert>
#include <exception>

namespace engine {

Task& Task::operator=(Task&& other) noexcept
{
    if (this != &other) {
        if (coroutine_)
            coroutine_.destroy();
        coroutine_ = std::exchange(other.coroutine_, {});
    }
    return *this;
}

Task::~Task()
{
    // A child Task lives in its awaiter inside the parent's frame, so destroying the outermost
    // coroutine takes the whole chain with it.
    if (coroutine_)
        coroutine_.destroy();
}

void Task::WaitAwaiter::await_suspend(CoroutineHandle awaiting) const noexcept
{
    TaskRun* run = awaiting.promise().run;
    assert(run && "a task waits only while the task runner runs it (Tasks::Start)");
    run->wait = wait;
    run->remaining = seconds;
    run->waitFrame = Time::FrameCount();
}

std::coroutine_handle<> Task::ChildAwaiter::await_suspend(CoroutineHandle parent) noexcept
{
    promise_type& childPromise = child.coroutine_.promise();
    childPromise.run = parent.promise().run;
    childPromise.continuation = parent;
    if (childPromise.run)
        childPromise.run->current = child.coroutine_;
    return child.coroutine_;
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(CoroutineHandle finished) const noexcept
{
    promise_type& promise = finished.promise();
    TaskRun* run = promise.run;
    // A child that failed has already set finished, so its parent stays suspended.
    if (promise.continuation && !(run && run->finished)) {
        if (run)
            run->current = promise.continuation;
        return promise.continuation;
    }
    if (run)
        run->finished = true;
    // Gives control back to whoever called resume.
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() noexcept
{
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("a task stopped on an exception: ") + error.what());
    } catch (...) {
        Log::Error("a task stopped on an exception");
    }
    // The whole chain ends here; the parent is not resumed.
    if (run)
        run->finished = true;
}

} // namespace engine
