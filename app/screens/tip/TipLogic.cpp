/*
 * Names the tip toast's button group and ignores each routed click.
 */
#include "app/screens/tip/TipLogic.h"

void TipLogic::SetLogicBtnType() { btnType = PanelBtnType::TipPanel; }

void TipLogic::OnHandleCallBack(PanelBtnType) {}
