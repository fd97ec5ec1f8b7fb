/*
 * Names the button group; routed clicks have no effect.
 */
#include "app/screens/pray/PrayLogic.h"

void PrayLogic::SetLogicBtnType() { btnType = PanelBtnType::PrayPanel; }

void PrayLogic::OnHandleCallBack(PanelBtnType) {}
