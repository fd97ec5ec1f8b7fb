#pragma once
// Logic of the prayer screen: registers the button group PanelBtnType::PrayPanel. The
// screen binds its buttons straight to its view's handlers, so no routed click
// carries behaviour here.
#include "app/ui/BaseLogic.h"

class PrayLogic : public BaseLogic {
public:
    PrayLogic() = default;

protected:
    void SetLogicBtnType() override;
    void OnHandleCallBack(PanelBtnType panelBtnType) override;
};
