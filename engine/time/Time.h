#pragma once
// Frame clocks: game time (scaled by the time scale), the frame's duration,
// unscaled time and real time since start. The frame loop advances them once per
// frame; a fixed-step run advances every clock by the step, so runs repeat exactly.
#include "engine/core/StateResets.h"

namespace engine {

class Time {
public:
    static float GameTime() { return gameTime_; }
    static float DeltaTime() { return deltaTime_; }
    static float UnscaledTime() { return unscaledTime_; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
    static float RealtimeSinceStartup() { return realtime_; }
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { KeepForReset(), timeScale_ = scale < 0 ? 0 : scale; }
    static long FrameCount() { return frameCount_; }

    // Starts a new frame that lasted `realSeconds`.
    static void Advance(float realSeconds)
    {
        KeepForReset();
        unscaledDeltaTime_ = realSeconds;
        deltaTime_ = realSeconds * timeScale_;
        unscaledTime_ += realSeconds;
        gameTime_ += deltaTime_;
        realtime_ += realSeconds;
        ++frameCount_;
    }
    static void Reset()
    {
        gameTime_ = deltaTime_ = unscaledTime_ = unscaledDeltaTime_ = realtime_ = 0;
        timeScale_ = 1;
        frameCount_ = 0;
    }

private:
    static void KeepForReset() { reset_.Keep([] { Reset(); }); }

    static inline KeptReset reset_;
    static inline float gameTime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float unscaledTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float realtime_ = 0;
    static inline float timeScale_ = 1;
    static inline long frameCount_ = 0;
};

} // namespace engine
