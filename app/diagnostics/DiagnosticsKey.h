#pragma once
// Switches the diagnostics overlay (the FPS component on the same object) on
// and off with F12, only while the app's debug switch (the log switch of the
// start scene) is on: a user's quiet program keeps its key to itself.
#include "engine/core/Component.h"

class DiagnosticsKey : public engine::Component {
public:
    void Update() override;
};
