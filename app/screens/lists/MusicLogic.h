#pragma once
// Logic of the knock-sound list: registers the button group PanelBtnType::MusicPanel. The
// screen binds its buttons straight to its view's handlers, so no routed click
// carries behaviour here.
#include "app/ui/BaseLogic.h"

class MusicLogic : public BaseLogic {
public:
    MusicLogic() = default;

protected:
    void SetLogicBtnType() override;
    void OnHandleCallBack(PanelBtnType panelBtnType) override;
};
