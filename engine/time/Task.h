#pragma once
// A resumable task: a C++20 coroutine that returns engine::Task and waits with
// co_await on a frame clock. Started by Tasks::Start, which runs it at once up
// to its first wait; the task runner resumes it when the wait is over.
//
//     engine::Task Blink(engine::Handle<engine::Image> image)
//     {
//         co_await engine::WaitForSeconds{0.5f};
//         if (image) image->SetEnabled(false);
//         co_await engine::NextFrame{};
//     }
//
// A task may await another task (co_await Child()); the parent goes on when the
// child has run to its end. Parameters are copied into the coroutine; a
// reference parameter or lambda capture must outlive the task, so prefer handles.
#include <coroutine>
#include <utility>

namespace engine {

struct TaskRun;

struct WaitForSeconds {
    float seconds = 0;   // game time: stands still while the time scale is 0
};
struct WaitForSecondsRealtime {
    float seconds = 0;   // unscaled time
};
// Resumed by Tasks::EndOfFrame, after the frame has been drawn.
struct WaitForEndOfFrame {};
// Resumed by the next frame's Tasks::Update.
struct NextFrame {};

enum class TaskWait { None, Seconds, RealSeconds, EndOfFrame, NextFrame };

class Task {
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    // Suspends the awaiting coroutine and records what it waits for.
    struct WaitAwaiter {
        TaskWait wait;
        float seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(CoroutineHandle awaiting) const noexcept;
        void await_resume() const noexcept {}
    };
    struct ChildAwaiter;
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(CoroutineHandle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        TaskRun* run = nullptr;                 // the runner's record of the outermost task
        std::coroutine_handle<> continuation;   // the task awaiting this one, if any

        Task get_return_object() { return Task(CoroutineHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(WaitForSeconds wait) { return {TaskWait::Seconds, wait.seconds}; }
        WaitAwaiter await_transform(WaitForSecondsRealtime wait) { return {TaskWait::RealSeconds, wait.seconds}; }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {TaskWait::EndOfFrame, 0}; }
        WaitAwaiter await_transform(NextFrame) { return {TaskWait::NextFrame, 0}; }
        ChildAwaiter await_transform(Task&& child);
    };

    Task() = default;
    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool Valid() const { return static_cast<bool>(coroutine_); }
    bool Done() const { return !coroutine_ || coroutine_.done(); }

private:
    friend class Tasks;
    explicit Task(CoroutineHandle coroutine) : coroutine_(coroutine) {}
    CoroutineHandle coroutine_;
};

// Runs the child at once, in place of the parent, until the child ends.
struct Task::ChildAwaiter {
    Task child;
    bool await_ready() const noexcept { return child.Done(); }
    std::coroutine_handle<> await_suspend(CoroutineHandle parent) noexcept;
    void await_resume() const noexcept {}
};

inline Task::ChildAwaiter Task::promise_type::await_transform(Task&& child) { return ChildAwaiter{std::move(child)}; }

} // namespace engine
