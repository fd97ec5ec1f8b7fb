#pragma once
// Puts the process-wide state back as a fresh process has it, so that one
// test cannot leak into the next: every reset its holders added runs, newest
// first (StateResets). Each subsystem adds its own the first time its state is
// touched after a reset: the frame loop (closed, without a driver), the scene
// (emptied), the frame clocks, tweens, timers, tasks, pointer and key input,
// the resource caches, the key-value store (closed), the calendar clock and
// zone (the system's), the phone services (none installed; the stand-ins come
// back on first use), the audio tap and one-shots, the log (on) and the
// settings (none); the app's services, wired handlers and paths too.
//
// Then the one thing a test has that a fresh process has not: delayed destroys
// on the game clock, as an open frame loop sets them, so a test may destroy
// later without opening one.
namespace engine {

void ResetEngineStateForTests();

} // namespace engine
