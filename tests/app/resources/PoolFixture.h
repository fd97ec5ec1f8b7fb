#pragma once
// Pools and effects on the app's own pool configuration and templates, with
// the scene root "Game/Scene" that parked objects live under, fresh services,
// and frames that step the scene and the timers.
#include "SceneFixture.h"
#include "app/core/Common.h"
#include "app/core/LogCapture.h"
#include "app/resources/GamePoolManager.h"
#include "app/resources/PoolConfigAsset.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/time/Timers.h"

#include <BuildInfo.h>

class PoolFixture : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        savedResources = engine::Paths::ResourcesPath();
        engine::Paths::SetResourcesPath(std::string(WOODENFISH_ASSET_DIR) + "/resources");
        engine::Resources::ClearCache();
        engine::RegisterEngineComponents();
        ResetServices();
        Common::SetSceneTrans(engine::Scene::Create("Game")->CreateChild("Scene"));
    }
    void TearDown() override
    {
        ResetServices();
        engine::Paths::SetResourcesPath(savedResources);
        engine::Resources::ClearCache();
        SceneFixture::TearDown();
    }

    static void ResetServices()
    {
        GamePoolManager::ResetForTests();
        PoolConfigAsset::ResetForTests();
        engine::Timers::Reset();
    }

    // Frames of game time: the scene's hooks (particles), then the timers.
    static void Frames(int frames, float step = 0.05f)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Time::Advance(step);
            engine::Scene::UpdateComponents();
            engine::Timers::Update();
            engine::Scene::FlushDestroyed();
        }
    }

    static GamePoolManager& Pools() { return GamePoolManager::Instance(); }

    LogCapture log;
    std::string savedResources;
};
