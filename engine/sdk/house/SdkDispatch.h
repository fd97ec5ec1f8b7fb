#pragma once
// How the stand-in services hand results back: from the frame loop, on the main
// thread, in a later frame than the call that asked for them, never inside it.
// A delivery is a resumable task of the engine's task runner, so it moves on
// the unscaled clock and keeps going while the game's time scale is 0.
#include <functional>

namespace engine {

class SdkDispatch {
public:
    // Runs `deliver` in the first frame after this one whose unscaled time has
    // reached now + `unscaledSeconds`. The callee checks that its target still
    // exists (capture a Handle or a weak pointer).
    static void Later(float unscaledSeconds, std::function<void()> deliver);
};

} // namespace engine
