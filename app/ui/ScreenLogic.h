#pragma once
// The logic of a screen whose clicks all go straight to its view: it joins
// the screen's button group, and no click routed to the group carries
// behaviour. Each screen still has a logic class of its own (ScreenLogics.h),
// since its panel record names it.
#include "app/ui/BaseLogic.h"

template <PanelBtnType group>
class ScreenLogic : public BaseLogic {
protected:
    void SetLogicBtnType() override { btnType = group; }
    void OnHandleCallBack(PanelBtnType) override {}
};
