/*
 * Calls the turn back to back, blocking until it answers false.
 */
#include "engine/app/FrameLoop.h"

namespace engine {

void FrameLoop::Run(std::function<bool()> turn)
{
    while (turn()) {
    }
}

bool FrameLoop::PacedByHost() { return false; }

} // namespace engine
