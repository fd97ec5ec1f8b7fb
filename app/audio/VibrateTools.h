#pragma once
// The haptic tick of a strike: the Android vibrator service, reached through
// the engine's bridge and asked for a vibration of some milliseconds when the
// user's vibration setting is exactly 1. Without a bridge (any platform but
// Android) every call does nothing.
#include "app/core/Singleton.h"
#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaObject.h"

#include <cstdint>
#include <memory>

class VibrateTools : public Singleton<VibrateTools> {
    friend class Singleton<VibrateTools>;
    VibrateTools() = default;

public:
    // Fetches the vibrator service once, on Android.
    void Init() override;
    void StartVibrate(std::int64_t msecond);
    void Cancel();
    // Drops both handles.
    void Dispose() override;

    bool HasVibrator() const { return vibrator != nullptr; }

private:
    std::shared_ptr<engine::JavaClass> playerActivity;  // the engine's player class; null off Android
    std::shared_ptr<engine::JavaObject> vibrator;       // the vibrator service; null off Android
};
