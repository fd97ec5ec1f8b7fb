#pragma once
// Logic of the scripture player: registers the button group PanelBtnType::ConfucianPanel. The
// screen binds its buttons straight to its view's handlers, so no routed click
// carries behaviour here.
#include "app/ui/BaseLogic.h"

class ConfucianLogic : public BaseLogic {
public:
    ConfucianLogic() = default;

protected:
    void SetLogicBtnType() override;
    void OnHandleCallBack(PanelBtnType panelBtnType) override;
};
