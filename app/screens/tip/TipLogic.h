#pragma once
// Logic of the tip toast: registers the button group PanelBtnType::TipPanel.
// The toast has no buttons, so no routed click carries behaviour here.
#include "app/ui/BaseLogic.h"

class TipLogic : public BaseLogic {
public:
    TipLogic() = default;

protected:
    void SetLogicBtnType() override;
    void OnHandleCallBack(PanelBtnType panelBtnType) override;
};
