/*
 * Sets the button group and gives routed clicks no effect.
 */
#include "app/screens/lists/SceneLogic.h"

void SceneLogic::SetLogicBtnType() { btnType = PanelBtnType::ScenePanel; }

void SceneLogic::OnHandleCallBack(PanelBtnType) {}
