/*
 * Sets the button group and leaves the routed click handler empty.
 */
#include "app/screens/history/HistoryLogic.h"

void HistoryLogic::SetLogicBtnType() { btnType = PanelBtnType::HistoryPanel; }

void HistoryLogic::OnHandleCallBack(PanelBtnType) {}
