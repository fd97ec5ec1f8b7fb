#include "engine/core/StateResets.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Entry {
    const void* key;
    StateResets::Reset reset;
};

// Never destroyed: a holder may touch its state while the process ends.
std::mutex& Lock()
{
    static auto* lock = new std::mutex;
    return *lock;
}

std::vector<Entry>& Entries()
{
    static auto* entries = new std::vector<Entry>;
    return *entries;
}

} // namespace

void StateResets::Add(const void* key, Reset reset)
{
    std::lock_guard<std::mutex> guard(Lock());
    for (const Entry& entry : Entries())
        if (entry.key == key)
            return;
    Entries().push_back({key, std::move(reset)});
}

void StateResets::ResetAll()
{
    for (;;) {
        Entry newest;
        {
            std::lock_guard<std::mutex> guard(Lock());
            if (Entries().empty())
                return;
            newest = std::move(Entries().back());
            Entries().pop_back();
        }
        // Outside the lock: a reset may destroy a holder that adds again.
        newest.reset();
    }
}

std::size_t StateResets::Count()
{
    std::lock_guard<std::mutex> guard(Lock());
    return Entries().size();
}

} // namespace engine
