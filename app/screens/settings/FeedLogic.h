#pragma once
// Logic of the feedback screen: registers the button group PanelBtnType::FeedPanel. The
// screen binds its buttons straight to its view's handlers, so no routed click
// carries behaviour here.
#include "app/ui/BaseLogic.h"

class FeedLogic : public BaseLogic {
public:
    FeedLogic() = default;

protected:
    void SetLogicBtnType() override;
    void OnHandleCallBack(PanelBtnType panelBtnType) override;
};
