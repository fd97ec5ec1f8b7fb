#pragma once
// Puts the engine's process-wide state back as a fresh process has it, so that
// one test cannot leak into the next: the frame loop closed and without a
// driver, an empty scene, clocks at zero, no tweens, timers or tasks, no
// pointer or key input, empty resource caches, the key-value store closed, the
// system clock and zone, no installed phone services (the stand-ins come back
// on first use), no audio tap or one-shots, the log switched on and no
// settings. Paths are left alone: whoever points them somewhere puts them back.
//
// It sits in engine/app because the frame loop is the one part that sees every
// subsystem it resets.
namespace engine {

void ResetEngineStateForTests();

} // namespace engine
