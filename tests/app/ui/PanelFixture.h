#pragma once
// A test of panels: the four layer roots of the start scene under
// "Game/UIRoot", the app's template components, fresh panel services, and
// frames that step the scene and the tweens. The built-in resources are the
// app's own unless a test names another folder.
#include "SceneFixture.h"
#include "app/startup/AppWiring.h"
#include "app/core/Common.h"
#include "app/core/LogCapture.h"
#include "app/core/MessageManager.h"
#include "app/ui/EventCallBack.h"
#include "app/ui/PanelConfigScriptObject.h"
#include "app/ui/UIPanelManager.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/time/Tweens.h"

#include <BuildInfo.h>

#include <string>

class PanelFixture : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        savedResources = engine::Paths::ResourcesPath();
        UseResources(std::string(WOODENFISH_ASSET_DIR) + "/resources");
        ResetServices();
        WireApp();
        engine::SceneObject* uiRoot = engine::Scene::Create("Game")->CreateChild("UIRoot");
        Common::SetFirstLayerObj(MakeLayer(uiRoot, "FirstLayer", 0));
        Common::SetSecondLayerObj(MakeLayer(uiRoot, "SecondLayer", 1));
        Common::SetThirdLayerObj(MakeLayer(uiRoot, "ThirdLayer", 2));
        Common::SetSharedLayerObj(MakeLayer(uiRoot, "SharedLayer", 3));
    }
    void TearDown() override
    {
        ResetServices();
        engine::Paths::SetResourcesPath(savedResources);
        engine::Resources::ClearCache();
        SceneFixture::TearDown();
    }

    static void UseResources(const std::string& folder)
    {
        engine::Paths::SetResourcesPath(folder);
        engine::Resources::ClearCache();
        PanelConfigScriptObject::ResetForTests();
    }

    // Frames of the app's loop as far as panels see it: clocks, components, tweens, frees.
    static void Frames(int frames, float step = 1.0f / 90.0f)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Time::Advance(step);
            engine::Scene::UpdateComponents();
            engine::Tweens::Update();
            engine::Scene::FlushDestroyed();
        }
    }

    static UIPanelManager& Panels() { return UIPanelManager::Instance(); }

    LogCapture log;

private:
    static void ResetServices()
    {
        UIPanelManager::ResetForTests();
        PanelConfigScriptObject::ResetForTests();
        EventCallBack::ResetForTests();
        MessageManager::ClearAllMessage();
        engine::Tweens::Reset();
    }

    engine::SceneObject* MakeLayer(engine::SceneObject* uiRoot, const char* name, int sortOrder)
    {
        engine::SceneObject* layer = uiRoot->CreateChild(name);
        layer->AddComponent<engine::UIRect>();
        auto* canvas = layer->AddComponent<engine::Canvas>();
        canvas->SetSortOrder(sortOrder);
        canvas->Refresh();
        return layer;
    }

    std::string savedResources;
};
