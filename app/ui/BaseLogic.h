#pragma once
// The logic half of a screen. The panel manager creates it by class name; it
// registers the screen's button group, builds the view by the panel type's name
// and passes opening, closing, refreshing and disposal on to it.
//
// C++ constructors cannot reach a subclass's overrides, so the creation steps
// that belong to construction (SetLogicBtnType, the button-group registration,
// OnAwaken) run in Create<T>() right after the constructor.
#include "app/ui/PanelBtnType.h"
#include "app/ui/PanelConfig.h"
#include "engine/core/Handle.h"

#include <memory>
#include <type_traits>

class BasePanel;

class BaseLogic : public engine::Tracked {
public:
    ~BaseLogic() override;

    template <class T>
    static std::unique_ptr<BaseLogic> Create()
    {
        static_assert(std::is_base_of_v<BaseLogic, T>, "a logic class derives from BaseLogic");
        std::unique_ptr<BaseLogic> logic = std::make_unique<T>();
        logic->RegisterLogicModle();
        logic->OnAwaken();
        return logic;
    }

    virtual void ForeceRefresh();
    virtual void OpenPanel();
    virtual void ClosePanel();
    // Removes the button group and disposes the view; the logic is not reused.
    virtual void Dispose();

    // Builds the view under the record's layer, then opens it.
    void InitPanel(const PanelConfig& panelConfig);

    BasePanel* UIPanel() const { return uiPanel.get(); }
    PanelLayer GetPanelLayer() const { return panelLayer; }
    PanelBtnType GetBtnType() const { return btnType; }

protected:
    BaseLogic();

    virtual void RegisterPanel() {}
    virtual void SetLogicBtnType() = 0;
    virtual void OnHandleCallBack(PanelBtnType panelBtnType) = 0;
    virtual void OnAwaken() {}

    void RegisterLogicModle();

    std::unique_ptr<BasePanel> uiPanel;               // empty after disposal
    PanelLayer panelLayer = PanelLayer::FirstLayer;   // from the registry record
    PanelBtnType btnType = PanelBtnType::None;        // set by SetLogicBtnType

private:
    // A disposed view lives on with its logic: the call that disposed it may
    // still be running inside it.
    std::unique_ptr<BasePanel> disposedPanel;
};
