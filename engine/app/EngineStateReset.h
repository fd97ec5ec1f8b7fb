#pragma once
// Puts the process-wide state back as a fresh process has it, so that one
// test cannot leak into the next: first every reset its holders added
// (StateResets: the app's services, wired handlers, the paths), then the
// engine's own subsystems, in this order: the frame loop closed and without a
// driver, an empty scene, clocks at zero, no tweens, timers or tasks, no
// pointer or key input, empty resource caches, the key-value store closed, the
// system clock and zone, no installed phone services (the stand-ins come back
// on first use), no audio tap or one-shots, the log switched on and no
// settings.
//
// It sits in engine/app because the frame loop is the one part that sees every
// subsystem it resets.
namespace engine {

void ResetEngineStateForTests();

} // namespace engine
