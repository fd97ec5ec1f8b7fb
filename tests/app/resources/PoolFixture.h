#pragma once
// Pools and effects on the app's own pool configuration and templates, with
// the scene root "Game/Scene" that parked objects live under, fresh services,
// the app's timer service (it steps the timers once per frame through the
// per-frame hub) and frames of 0.05 s.
#include "support/AppFixture.h"
#include "support/LogCapture.h"

#include "app/core/Common.h"
#include "app/core/TimerManager.h"
#include "app/resources/GamePoolManager.h"
#include "app/resources/PoolConfigAsset.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

#include <BuildInfo.h>

class PoolFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        engine::Paths::SetResourcesPath(std::string(WOODENFISH_ASSET_DIR) + "/resources");
        engine::Resources::ClearCache();
        engine::RegisterEngineComponents();
        Common::SetSceneTrans(engine::Scene::Create("Game")->CreateChild("Scene"));
        TimerManager::Instance().StartUp();
        SetFrameStep(0.05f);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        engine::Resources::ClearCache();
    }

    static GamePoolManager& Pools() { return GamePoolManager::Instance(); }

    LogCapture log;
};
