#pragma once
// The timer package's manager as an app service: creating it hooks the engine's
// timers into the per-frame hub, so they advance once per frame.
#include "app/core/Singleton.h"

class TimerManager : public Singleton<TimerManager> {
    friend class Singleton<TimerManager>;
    TimerManager() = default;

public:
    void Init() override;
    void Dispose() override {}

private:
    void OnUpdaten();
};
