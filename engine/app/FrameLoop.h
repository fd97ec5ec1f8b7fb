#pragma once
// Who runs the frames. On the desktop the loop is ours: Run calls the turn
// until it answers false, and the turn rests and paces itself. In a browser
// the page's animation frames call the turn, which must never block; Run
// hands the turn over and does not come back (the page lives on).
#include <functional>

namespace engine {

class FrameLoop {
public:
    static void Run(std::function<bool()> turn);
    // The host paces the frames (a browser's animation frames): the turn
    // neither rests nor waits.
    static bool PacedByHost();
};

} // namespace engine
