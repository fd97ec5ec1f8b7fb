#pragma once
// Process-wide state that puts itself back. Whatever holds such state (a
// service made on first use, a handler wired at start-up, a path set once)
// adds its own reset the moment that state comes to exist; ResetAll runs the
// resets newest first, so that what was made later, and may lean on what was
// made before it, goes first, and leaves the process as a fresh one has it.
// Tests run it between cases; no hand-kept list has to know every holder.
//
// A key adds its reset once until the next ResetAll: a holder may call Add
// every time it changes, and the reset it gave first is the one kept.
#include <atomic>
#include <cstddef>
#include <functional>

namespace engine {

class StateResets {
public:
    using Reset = std::function<void()>;

    // Adds `reset` under `key` (usually the address of the state it resets),
    // unless that key already has one. Any thread may call it.
    static void Add(const void* key, Reset reset);
    // Runs every reset, newest first, and forgets them; a reset that adds
    // another (by making state anew) has it run too.
    static void ResetAll();
    // Resets waiting to run.
    static std::size_t Count();
};

// The reset of state that changes often, such as a subsystem's state behind
// one accessor: the accessor calls Keep every time, which adds the reset only
// when none is waiting, for one atomic load. While the reset runs, touching
// the state adds no second one.
class KeptReset {
public:
    template <class F>
    void Keep(F reset)
    {
        if (waiting_.load(std::memory_order_acquire) || waiting_.exchange(true, std::memory_order_acq_rel))
            return;
        StateResets::Add(this, [this, reset = std::move(reset)] {
            reset();
            waiting_.store(false, std::memory_order_release);
        });
    }

private:
    std::atomic<bool> waiting_{false};
};

} // namespace engine
