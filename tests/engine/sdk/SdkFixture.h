#pragma once
// A clean scene, clocks, settings and key-value store for the stand-in
// services, frames stepped as the frame loop steps them, and presses on named
// scene objects through the pointer-event system.
#include "SceneFixture.h"
#include "engine/storage/TempFolder.h"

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
        engine::Tasks::Reset();
        engine::Tweens::Reset();
        engine::PointerEvents::Reset();
        savedPersistent = engine::Paths::PersistentDataPath();
        engine::KeyValueStore::Close();
        engine::Paths::SetPersistentDataPath(folder.Path());
        UseSettings("");
    }
    void TearDown() override
    {
        SceneFixture::TearDown();
        engine::Tasks::Reset();
        engine::Tweens::Reset();
        engine::Time::SetTimeScale(1);
        engine::Settings::Clear();
        engine::KeyValueStore::Close();
        engine::Paths::SetPersistentDataPath(savedPersistent);
    }

    static void UseSettings(const std::string& toml)
    {
        std::string error;
        ASSERT_TRUE(engine::Settings::LoadText(toml, error)) << error;
    }

    // One frame of the frame loop's stepping (no drawing).
    static void Frame(float seconds = 0.1f)
    {
        engine::Time::Advance(seconds);
        engine::Scene::UpdateComponents();
        engine::Tweens::Update();
        engine::Tasks::Update();
        engine::Scene::FlushDestroyed();
    }
    static void Frames(int count, float seconds = 0.1f)
    {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }

    static engine::SceneObject* Find(const std::string& name) { return engine::Scene::FindByName(name, true); }

    // A pointer press and release at the centre of the named object, in screen space.
    static bool Press(const std::string& name)
    {
        engine::SceneObject* target = Find(name);
        if (!target || !target->Rect())
            return false;
        engine::Vector2 corners[4];
        target->Rect()->GetWorldCorners(corners);
        engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        engine::PointerEvents::PointerDown(centre);
        engine::PointerEvents::PointerUp(centre);
        return true;
    }

    TempFolder folder;
    std::string savedPersistent;
};
