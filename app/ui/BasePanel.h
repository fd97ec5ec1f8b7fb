#pragma once
// The view half of a screen: built from the panel's resource template under
// its layer root, shown and hidden without animation, with its named children
// reached through the template's PanelContainer. Screens override the steps
// they need: Children (the table of named children and buttons they read,
// applied before OnAwaken), OnAwaken (what the table cannot say), Init (set up once),
// RefreshPanel (redraw on every opening) and, calling the base first,
// OnOpenPanel and ClosePanel.
#include "app/ui/PanelBtnType.h"
#include "app/ui/PanelConfig.h"
#include "app/ui/PanelContainer.h"
#include "app/ui/ViewEntry.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIRect.h"

#include <span>

class BasePanel : public engine::Tracked {
public:
    ~BasePanel() override = default;

    // Copies the record, builds the scene objects, then OnAwaken and Init.
    void InitPanel(const PanelConfig& panelConfig);

    virtual void ForceRefresh();
    // Shows the view at (0, 0, 0) on top of its layer and refreshes it.
    virtual void OnOpenPanel();
    // Hide: inactive at Common::HidePos; Destroy: the manager disposes the panel.
    virtual void ClosePanel();
    // Deactivates the scene objects and destroys them 0.2 s later.
    virtual void Dispose();

    PanelType GetPanelType() const { return panelType; }
    PanelLayer GetPanelLayer() const { return panelLayer; }
    PanelCloseType GetPanelCloseType() const { return panelCloseType; }
    engine::SceneObject* PanelObj() const { return panelObj.Get(); }

    // What the view reads from its template's PanelContainer, in order.
    virtual std::span<const ViewEntry> Children() const { return {}; }

protected:
    BasePanel() = default;

    virtual void OnAwaken() {}
    virtual void Init() {}
    virtual void RefreshLanguage() {}
    virtual void RefreshPanel() {}

    // Reports a button code to the button-group routing.
    void SendBtnClickMessage(PanelBtnType panelBtnType);

    PanelType panelType = PanelType::None;
    PanelLayer panelLayer = PanelLayer::FirstLayer;
    PanelCloseType panelCloseType = PanelCloseType::Hide;
    engine::Handle<engine::SceneObject> panelObj;      // the view's root; empty after disposal
    engine::Handle<engine::UIRect> panelTrans;         // the root's rectangle; empty after disposal
    engine::Handle<PanelContainer> panelContainer;     // the root's named children, when it has them

private:
    void SetPanelLayer(const std::string& panelPath);
};
