#pragma once
// Logic of the floating-text list: registers the button group PanelBtnType::TextPanel. The
// screen binds its buttons straight to its view's handlers, so no routed click
// carries behaviour here.
#include "app/ui/BaseLogic.h"

class TextLogic : public BaseLogic {
public:
    TextLogic() = default;

protected:
    void SetLogicBtnType() override;
    void OnHandleCallBack(PanelBtnType panelBtnType) override;
};
