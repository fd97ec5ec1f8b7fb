/*
 * Runs the registered resets first, then sets the delay clock, so none can undo it.
 */
#include "engine/app/EngineStateReset.h"

#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/time/Time.h"

namespace engine {

void ResetEngineStateForTests()
{
    StateResets::ResetAll();
    Scene::SetDelayClock(&Time::GameTime);
}

} // namespace engine
