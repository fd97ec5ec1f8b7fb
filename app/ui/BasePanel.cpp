/*
 * Builds a view from its template, shows and hides it, and takes it down. InitPanel has to come
 * first, as it fills the handles that the other steps test before they touch the scene. Closing
 * either hides the view, ready to be opened again, or has the panel manager destroy it, depending
 * on the close type in the record.
 */
#include "app/ui/BasePanel.h"

#include "app/core/Common.h"
#include "app/core/GameTools.h"
#include "app/ui/EventCallBack.h"
#include "app/ui/UIPanelManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

void BasePanel::InitPanel(const PanelConfig& panelConfig)
{
    panelType = panelConfig.panelType;
    panelLayer = panelConfig.panelLayer;
    panelCloseType = panelConfig.panelCloseType;
    SetPanelLayer(panelConfig.panelPath);
    // Empty when the layer has no root or the template gave no object; OnAwaken and Init are then
    // skipped, so they may count on panelObj.
    if (!panelObj) {
        engine::Log::Error("the panel is null" + EnumName(panelType));
        return;
    }
    panelTrans = panelObj->Rect();
    panelContainer = panelObj->GetComponent<PanelContainer>();
    // A template without a PanelContainer skips its children but still gets OnAwaken and Init.
    if (PanelContainer* container = panelContainer.Get()) {
        container->PackDic();
        for (const ViewEntry& entry : Children())
            entry.ApplyTo(*this, *container);
    }
    OnAwaken();
    Init();
}

void BasePanel::SetPanelLayer(const std::string& panelPath)
{
    engine::SceneObject* layerRoot = nullptr;
    switch (panelLayer) {
    case PanelLayer::FirstLayer: layerRoot = Common::FirstLayerObj(); break;
    case PanelLayer::SeondLayer: layerRoot = Common::SecondLayerObj(); break;
    case PanelLayer::ThirdLayer: layerRoot = Common::ThirdLayerObj(); break;
    case PanelLayer::SharedLayer: layerRoot = Common::SharedLayerObj(); break;
    }
    // Without its layer root a view would land outside every canvas.
    if (layerRoot)
        panelObj = GameTools::ResourceLoadPanel(panelPath, layerRoot);
}

void BasePanel::ForceRefresh() { RefreshLanguage(); }

void BasePanel::OnOpenPanel()
{
    engine::SceneObject* root = panelObj.Get();
    if (!root)
        return;
    root->SetActive(true);
    root->SetLocalPosition({0, 0, 0});
    root->SetAsLastSibling();
    RefreshLanguage();
    RefreshPanel();
}

void BasePanel::ClosePanel()
{
    switch (panelCloseType) {
    case PanelCloseType::Hide:
        if (engine::SceneObject* root = panelObj.Get()) {
            root->SetActive(false);
            root->SetLocalPosition(Common::HidePos);
        }
        break;
    case PanelCloseType::Destroy:
        // The view may be disposed during this call, so an override that calls the base first must
        // expect panelObj to be empty afterwards.
        UIPanelManager::Instance().DestroyPanel(panelType);
        break;
    }
}

void BasePanel::Dispose()
{
    engine::SceneObject* root = panelObj.Get();
    if (!root)
        return;
    // Hidden at once, because the destruction itself waits 0.2 s.
    root->SetActive(false);
    engine::Scene::Destroy(root, engine::Delay{0.2f});
    // Emptied now rather than after the delay, so that a second Dispose or a late OnOpenPanel
    // returns early instead of reviving a dying object.
    panelObj = nullptr;
    panelTrans = nullptr;
}

void BasePanel::SendBtnClickMessage(PanelBtnType panelBtnType)
{
    EventCallBack::Instance().OnHandleBtnClick(panelBtnType);
}
