#pragma once
// Logic of the background-scene list: registers the button group PanelBtnType::ScenePanel. The
// screen binds its buttons straight to its view's handlers, so no routed click
// carries behaviour here.
#include "app/ui/BaseLogic.h"

class SceneLogic : public BaseLogic {
public:
    SceneLogic() = default;

protected:
    void SetLogicBtnType() override;
    void OnHandleCallBack(PanelBtnType panelBtnType) override;
};
