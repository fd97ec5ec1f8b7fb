#pragma once
// What the app asks of the device: its version, opening a web page, uniform
// random integers, and the requests a phone honours (keep awake, run in the
// background, one finger only, frame rate).
#include "engine/core/StateResets.h"

#include <cstdint>
#include <string>

namespace engine {

class Platform {
public:
    static const std::string& AppVersion();
    // Opens the page in the user's browser; headless runs only log it.
    static bool OpenURL(const std::string& url);
    static const std::string& LastOpenedURL();

    // Uniform in [minInclusive, maxExclusive); answers minInclusive for an empty range.
    static int RandomRange(int minInclusive, int maxExclusive);
    static void SeedRandom(std::uint32_t seed);

    static void SetTargetFrameRate(int fps) { KeepForReset(), targetFrameRate_ = fps; }
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetRunInBackground(bool on) { KeepForReset(), runInBackground_ = on; }
    static bool RunInBackground() { return runInBackground_; }
    static void SetKeepScreenAwake(bool on);
    static bool KeepScreenAwake() { return keepAwake_; }
    static void SetMultiTouch(bool on) { KeepForReset(), multiTouch_ = on; }
    static bool MultiTouch() { return multiTouch_; }
    static void SetHeadless(bool on) { KeepForReset(), headless_ = on; }
    static bool Headless() { return headless_; }
    // A real window is open (the frame loop says so); sound then goes to a device.
    static void SetWindowOpen(bool on) { KeepForReset(), windowOpen_ = on; }
    static bool WindowOpen() { return windowOpen_; }

private:
    // Every switch back to a fresh process's once one is changed.
    static void KeepForReset()
    {
        reset_.Keep([] {
            targetFrameRate_ = 60;
            runInBackground_ = keepAwake_ = headless_ = windowOpen_ = false;
            multiTouch_ = true;
        });
    }

    static inline KeptReset reset_;
    static inline int targetFrameRate_ = 60;
    static inline bool runInBackground_ = false;
    static inline bool keepAwake_ = false;
    static inline bool multiTouch_ = true;
    static inline bool headless_ = false;
    static inline bool windowOpen_ = false;
};

} // namespace engine
