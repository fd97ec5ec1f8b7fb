/*
 * Sets the feedback screen's button group and ignores routed clicks.
 */
#include "app/screens/settings/FeedLogic.h"

void FeedLogic::SetLogicBtnType() { btnType = PanelBtnType::FeedPanel; }

void FeedLogic::OnHandleCallBack(PanelBtnType) {}
