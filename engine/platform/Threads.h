#pragma once
// Whether the process may start threads of its own. A browser page served
// without cross-origin isolation has none: work that would run on a thread
// runs on the caller's instead.
namespace engine {

class Threads {
public:
    static bool Available();
};

} // namespace engine
