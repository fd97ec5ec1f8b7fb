#pragma once
// Logic of the settings screen: registers the button group PanelBtnType::SettingPanel. The
// screen binds its buttons straight to its view's handlers, so no routed click
// carries behaviour here.
#include "app/ui/BaseLogic.h"

class SettingLogic : public BaseLogic {
public:
    SettingLogic() = default;

protected:
    void SetLogicBtnType() override;
    void OnHandleCallBack(PanelBtnType panelBtnType) override;
};
