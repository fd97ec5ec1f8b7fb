#pragma once
// Logic of the main screen: registers the button group PanelBtnType::MainPanel. The
// screen binds its buttons straight to its view's handlers, so no routed click
// carries behaviour here.
#include "app/ui/BaseLogic.h"

class MainLogic : public BaseLogic {
public:
    MainLogic() = default;

protected:
    void SetLogicBtnType() override;
    void OnHandleCallBack(PanelBtnType panelBtnType) override;
};
