#pragma once
// The base of tests of the app: a SceneFixture whose state resets
// (engine::StateResets) run before and after every case, so the app's
// services, wired handlers and paths go first, newest first, and let go of
// the engine's objects before the engine resets.
#include "SceneFixture.h"

#include "engine/core/StateResets.h"

class AppFixture : public SceneFixture {
protected:
    void SetUp() override
    {
        engine::StateResets::ResetAll();
        SceneFixture::SetUp();
    }
    void TearDown() override
    {
        engine::StateResets::ResetAll();
        SceneFixture::TearDown();
    }
};
