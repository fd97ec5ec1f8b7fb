/*
 * Stores MainPanel as the button group and ignores routed clicks.
 */
#include "app/screens/main/MainLogic.h"

void MainLogic::SetLogicBtnType() { btnType = PanelBtnType::MainPanel; }

void MainLogic::OnHandleCallBack(PanelBtnType) {}
