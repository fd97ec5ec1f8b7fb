/*
 * Keeps one logic object per panel type in an ordered list. An opening reuses a listed object, or
 * else creates one from its config, initialises it and lists it only once its view exists. An
 * object that is destroyed, cleared or fails to build is disposed and then handed to Retire, which
 * delays its deletion. Init has to run before the first new opening, because it fetches the config
 * registry.
 */
#include "app/ui/UIPanelManager.h"

#include "app/ui/BasePanel.h"
#include "app/ui/PanelClasses.h"
#include "app/ui/PanelConfigScriptObject.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace {

// Holds a disposed logic object (and its view) until the scene frees its
// destroyed objects at the end of the frame.
class RetiredLogic : public engine::Component {
public:
    explicit RetiredLogic(std::unique_ptr<BaseLogic> logic) : logic_(std::move(logic)) {}

private:
    std::unique_ptr<BaseLogic> logic_;
};

} // namespace

void UIPanelManager::Init()
{
    panelConfigScript = PanelConfigScriptObject::Instance();
    panelDic.clear();
}

BaseLogic* UIPanelManager::GetLogic(PanelType panelType) const
{
    for (const auto& [type, logic] : panelDic)
        if (type == panelType)
            return logic.get();
    return nullptr;
}

std::optional<PanelType> UIPanelManager::TopPanel(std::initializer_list<PanelType> leftOut) const
{
    std::optional<PanelType> top;
    // Pairs compare by layer first and sibling index second, so (1, 0) beats (0, 9). Starting at
    // (-1, -1) lets a panel at (0, 0) win.
    std::pair<int, int> topOrder{-1, -1};
    for (const auto& [type, logic] : panelDic) {
        if (std::find(leftOut.begin(), leftOut.end(), type) != leftOut.end())
            continue;
        BasePanel* view = logic->UIPanel();
        engine::SceneObject* root = view ? view->PanelObj() : nullptr;
        if (!root || !root->ActiveSelf())
            continue;
        std::pair<int, int> order{static_cast<int>(view->GetPanelLayer()), root->SiblingIndex()};
        if (order > topOrder) {
            topOrder = order;
            top = type;
        }
    }
    return top;
}

void UIPanelManager::OpenPanel(PanelType panelType)
{
    // ClosePanel erases nothing from the list itself, so a closed panel is normally found here and
    // shown again without a new config lookup.
    if (BaseLogic* live = GetLogic(panelType)) {
        live->OpenPanel();
        return;
    }
    std::optional<PanelConfig> config;
    if (panelConfigScript)
        config = panelConfigScript->GetPanelConfigByType(panelType);
    else
        engine::Log::Error("the config is not in dic" + EnumName(panelType));
    if (!config) {
        engine::Log::Error("the panel type is not exist" + EnumName(panelType));
        return;
    }
    std::unique_ptr<BaseLogic> logic = PanelClasses::CreateLogic(config->LogicType);
    if (!logic) {
        engine::Log::Error("the logicType is null or is not the subClass of baselogic");
        return;
    }
    logic->InitPanel(*config);
    // A panel whose view could not be built is not kept, so that the next
    // opening tries (and reports) again instead of showing nothing.
    bool built = logic->UIPanel() && logic->UIPanel()->PanelObj();
    // InitPanel runs before the object is listed, so a nested opening of the same type can list
    // its own first. That one stays and this one is dropped, which keeps types unique.
    if (!built || GetLogic(panelType)) {
        logic->Dispose();
        Retire(std::move(logic));
        return;
    }
    panelDic.emplace_back(panelType, std::move(logic));
    engine::Log::Milestone("Opened " + EnumName(panelType));
}

void UIPanelManager::ClosePanel(PanelType panelType)
{
    BaseLogic* logic = GetLogic(panelType);
    if (!logic) {
        engine::Log::Info("the Panel type is not in dic" + EnumName(panelType));
        return;
    }
    logic->ClosePanel();
}

void UIPanelManager::DestroyPanel(PanelType panelType)
{
    auto entry = std::find_if(panelDic.begin(), panelDic.end(), [&](const auto& e) { return e.first == panelType; });
    if (entry == panelDic.end()) {
        engine::Log::Info("the Panel type is not in dic" + EnumName(panelType));
        return;
    }
    // Ownership leaves the list before Dispose runs: the erase then frees nothing, and a lookup
    // made during Dispose no longer finds this panel.
    std::unique_ptr<BaseLogic> logic = std::move(entry->second);
    panelDic.erase(entry);
    logic->Dispose();
    Retire(std::move(logic));
}

void UIPanelManager::RefreshLanguage()
{
    // A panel first opened by one of these refreshes is not in the copied list, so this pass
    // leaves it out.
    std::vector<PanelType> types;
    for (const auto& entry : panelDic)
        types.push_back(entry.first);
    // A refresh may open or destroy panels: look each one up again.
    for (PanelType type : types)
        if (BaseLogic* logic = GetLogic(type))
            logic->ForeceRefresh();
}

void UIPanelManager::ClearDic()
{
    // Looping over a local list keeps the iteration valid if a Dispose calls back and changes
    // panelDic.
    auto live = std::move(panelDic);
    panelDic.clear();
    for (auto& [type, logic] : live) {
        logic->Dispose();
        Retire(std::move(logic));
    }
}

void UIPanelManager::Dispose()
{
    // With the registry dropped first, a Dispose that tries to open a new type gets an error
    // instead of a panel.
    panelConfigScript = nullptr;
    ClearDic();
}

void UIPanelManager::Retire(std::unique_ptr<BaseLogic> logic)
{
    engine::SceneObject* holder = engine::Scene::Create("RetiredPanel");
    holder->AddComponent<RetiredLogic>(std::move(logic));
    engine::Scene::Destroy(holder);
}
