#pragma once
// Logic of the merit history screen: registers the button group
// PanelBtnType::HistoryPanel. The view binds its buttons to its own handlers,
// so no routed click carries behaviour here.
#include "app/ui/BaseLogic.h"

class HistoryLogic : public BaseLogic {
public:
    HistoryLogic() = default;

protected:
    void SetLogicBtnType() override;
    void OnHandleCallBack(PanelBtnType panelBtnType) override;
};
