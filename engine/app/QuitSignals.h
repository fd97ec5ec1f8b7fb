#pragma once
// SIGTERM and SIGINT end a run cleanly, window or headless: the handler only
// notes the signal, and a frame step then quits the frame loop with exit code
// 128 + the signal, so the app shuts down as after "quit" (the record stored).
// A second signal, while that is under way, ends the process at once, and so
// does the end of a grace of 10 s when a frame never returns to the loop.
namespace engine {

class QuitSignals {
public:
    // Takes over both signals from SDL and the default; call before the window
    // or the audio device opens.
    static void Install();
    // The signal received, or 0.
    static int Received();
};

} // namespace engine
