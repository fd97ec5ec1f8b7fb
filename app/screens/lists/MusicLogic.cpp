/*
 * Sets the button group and gives routed clicks no effect.
 */
#include "app/screens/lists/MusicLogic.h"

void MusicLogic::SetLogicBtnType() { btnType = PanelBtnType::MusicPanel; }

void MusicLogic::OnHandleCallBack(PanelBtnType) {}
