/*
 * Stores LoadingPanel as the button group and ignores routed clicks.
 */
#include "app/screens/loading/LoadingLogic.h"

void LoadingLogic::SetLogicBtnType() { btnType = PanelBtnType::LoadingPanel; }

void LoadingLogic::OnHandleCallBack(PanelBtnType) {}
