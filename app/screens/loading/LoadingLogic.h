#pragma once
// Logic of the loading and sign-in screen: registers the button group PanelBtnType::LoadingPanel. The
// screen binds its buttons straight to its view's handlers, so no routed click
// carries behaviour here.
#include "app/ui/BaseLogic.h"

class LoadingLogic : public BaseLogic {
public:
    LoadingLogic() = default;

protected:
    void SetLogicBtnType() override;
    void OnHandleCallBack(PanelBtnType panelBtnType) override;
};
