#pragma once
// A clean engine for the stand-in services: its own persistent data path (for
// the key-value store), settings given as text, frames of 0.1 s, and presses
// on named scene objects through the pointer-event system.
#include "support/PointerInput.h"
#include "support/SceneFixture.h"
#include "support/TempFolder.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Tasks.h"
#include "engine/time/Tweens.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIRect.h"

#include <string>

class SdkFixture : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        SetFrameStep(0.1f);
        engine::Paths::SetPersistentDataPath(folder.Path());
        UseSettings("");
    }
    void TearDown() override
    {
        SceneFixture::TearDown();
    }

    static void UseSettings(const std::string& toml)
    {
        std::string error;
        ASSERT_TRUE(engine::Settings::LoadText(toml, error)) << error;
    }

    static engine::SceneObject* Find(const std::string& name) { return engine::Scene::FindByName(name, true); }

    TempFolder folder;
};
