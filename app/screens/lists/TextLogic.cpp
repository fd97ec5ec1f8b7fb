/*
 * Stores TextPanel as the button group and ignores routed clicks.
 */
#include "app/screens/lists/TextLogic.h"

void TextLogic::SetLogicBtnType() { btnType = PanelBtnType::TextPanel; }

void TextLogic::OnHandleCallBack(PanelBtnType) {}
