/*
 * Ties a screen's click handler and its view to the life of one logic object. Create registers the
 * handler, InitPanel builds and opens the view, and Dispose undoes both. Without a view, opening,
 * closing and refreshing do nothing.
 */
#include "app/ui/BaseLogic.h"

#include "app/ui/BasePanel.h"
#include "app/ui/EventCallBack.h"
#include "app/ui/PanelClasses.h"
#include "engine/core/Log.h"

BaseLogic::BaseLogic() = default;
BaseLogic::~BaseLogic() = default;

void BaseLogic::RegisterLogicModle()
{
    // Has to come first: btnType is None until the subclass sets it, and EventCallBack refuses
    // None.
    SetLogicBtnType();
    EventCallBack::Instance().RegisterEventCallBack(btnType,
                                                    EventCallBack::OnHandleClick(this, &BaseLogic::OnHandleCallBack));
}

void BaseLogic::InitPanel(const PanelConfig& panelConfig)
{
    panelLayer = panelConfig.panelLayer;
    std::string viewName = EnumName(panelConfig.panelType);
    uiPanel = PanelClasses::CreateView(viewName);
    if (!uiPanel) {
        engine::Log::Error("the panelType is null or the panelType is subClass of BasePanel" + viewName);
        return;
    }
    uiPanel->InitPanel(panelConfig);
    RegisterPanel();
    OpenPanel();
}

void BaseLogic::ForeceRefresh()
{
    if (uiPanel)
        uiPanel->ForceRefresh();
}

void BaseLogic::OpenPanel()
{
    if (uiPanel)
        uiPanel->OnOpenPanel();
}

void BaseLogic::ClosePanel()
{
    if (uiPanel)
        uiPanel->ClosePanel();
}

void BaseLogic::Dispose()
{
    EventCallBack::Instance().RemoveEventCallBack(btnType);
    // A second call stops here, so the view kept in disposedPanel is not replaced by an empty
    // pointer.
    if (!uiPanel)
        return;
    uiPanel->Dispose();
    disposedPanel = std::move(uiPanel);
}
