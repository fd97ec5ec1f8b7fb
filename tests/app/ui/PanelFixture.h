/*
 * Prepares the scene, resources and class registrations that a panel test needs, and undoes the
 * swaps afterwards. SetUp points the resources at the app's folder, wires the app and hands four
 * canvases to Common as the layer roots. A test may then move to a temporary resource folder or
 * replace logic and view makers; the replaced makers are kept in two lists that TearDown puts
 * back. Such changes belong before the panel that should see them is opened.
 */
#pragma once
// A test of panels: the four layer roots of the start scene under
// "Game/UIRoot", the app's template components and fresh services. The
// built-in resources are the app's own unless a test names another folder.
#include "support/AppFixture.h"
#include "support/LogCapture.h"
#include "support/ScreenKit.h"
#include "support/TempFolder.h"

#include "app/core/Common.h"
#include "app/core/MessageManager.h"
#include "app/startup/AppWiring.h"
#include "app/ui/EventCallBack.h"
#include "app/ui/PanelClasses.h"
#include "app/ui/PanelConfigScriptObject.h"
#include "app/ui/UIPanelManager.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/time/Tweens.h"

#include <BuildInfo.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

class PanelFixture : public AppFixture, public ScreenKit {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The folder is chosen before WireApp, so whatever the wiring loads already comes from it.
        UseResources(std::string(WOODENFISH_ASSET_DIR) + "/resources");
        WireApp();
        engine::SceneObject* uiRoot = engine::Scene::Create("Game")->CreateChild("UIRoot");
        // The sort orders 0 to 3 follow the PanelLayer values, so a later layer is drawn over an
        // earlier one.
        Common::SetFirstLayerObj(MakeLayer(uiRoot, "FirstLayer", 0));
        Common::SetSecondLayerObj(MakeLayer(uiRoot, "SecondLayer", 1));
        Common::SetThirdLayerObj(MakeLayer(uiRoot, "ThirdLayer", 2));
        Common::SetSharedLayerObj(MakeLayer(uiRoot, "SharedLayer", 3));
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        // Resources loaded by this test must not be served to the next one, which may use another
        // folder.
        engine::Resources::ClearCache();
        for (auto& [name, maker] : savedLogic)
            PanelClasses::SetLogic(name, maker);
        for (auto& [name, maker] : savedViews)
            PanelClasses::SetView(name, maker);
    }

    // Built-in resources of the test's own: a panel registry and one panel template.
    void UseOwnResources(const std::string& registry, const std::string& templateName, const std::string& templateText)
    {
        std::filesystem::create_directories(resourceFolder / "Configs");
        std::filesystem::create_directories(resourceFolder / "Panel");
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before UseResources switches to the folder.
        std::ofstream(resourceFolder / "Configs/PanelConfig.json") << registry;
        std::ofstream(resourceFolder / ("Panel/" + templateName + ".json")) << templateText;
        UseResources(resourceFolder.Path());
    }
    // Puts another logic or view class under a name until the test ends.
    void SwapLogic(const std::string& name, PanelClasses::LogicMaker maker)
    {
        // SetLogic returns the maker it replaces, and that is what gets saved for TearDown.
        savedLogic.emplace_back(name, PanelClasses::SetLogic(name, std::move(maker)));
    }
    void SwapView(const std::string& name, PanelClasses::ViewMaker maker)
    {
        savedViews.emplace_back(name, PanelClasses::SetView(name, std::move(maker)));
    }

    static void UseResources(const std::string& folder)
    {
        // Changing the path alone is not enough: the cache and the registry singleton could still
        // hold what was read from the former folder.
        engine::Paths::SetResourcesPath(folder);
        engine::Resources::ClearCache();
        PanelConfigScriptObject::ResetForTests();
    }

    static UIPanelManager& Panels() { return UIPanelManager::Instance(); }

    LogCapture log;

private:
    TempFolder resourceFolder;
    std::vector<std::pair<std::string, PanelClasses::LogicMaker>> savedLogic;
    std::vector<std::pair<std::string, PanelClasses::ViewMaker>> savedViews;

    static engine::SceneObject* MakeLayer(engine::SceneObject* uiRoot, const char* name, int sortOrder)
    {
        engine::SceneObject* layer = uiRoot->CreateChild(name);
        layer->AddComponent<engine::UIRect>();
        auto* canvas = layer->AddComponent<engine::Canvas>();
        canvas->SetSortOrder(sortOrder);
        // Refresh comes last so that it works with the rectangle and the sort order already set.
        canvas->Refresh();
        return layer;
    }
};
