/*
 * Names the settings screen's button group and ignores each routed click.
 */
#include "app/screens/settings/SettingLogic.h"

void SettingLogic::SetLogicBtnType() { btnType = PanelBtnType::SettingPanel; }

void SettingLogic::OnHandleCallBack(PanelBtnType) {}
