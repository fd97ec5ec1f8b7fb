/*
 * Sets the scripture player's button group and ignores routed clicks.
 */
#include "app/screens/scripture/ConfucianLogic.h"

void ConfucianLogic::SetLogicBtnType() { btnType = PanelBtnType::ConfucianPanel; }

void ConfucianLogic::OnHandleCallBack(PanelBtnType) {}
