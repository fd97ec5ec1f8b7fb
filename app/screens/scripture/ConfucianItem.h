#pragma once
// One row of the scripture list: the scripture's name and a play or a pause
// button, whichever fits the player's state. A plain object over the row's
// scene objects (held by weak handles, so a row destroyed with the list reads
// as gone); its buttons report the row's id and 0 (play) or 1 (pause).
#include "app/config/ConfucianConfig.h"
#include "app/core/CallBack.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

class ConfucianItem : public engine::Tracked {
public:
    ConfucianItem(engine::SceneObject* obj, const ConfucianConfig& config, const TwoIntCallBack& callBack);

    void OnHandlePlayBtn();
    void OnHandlePauseBtn();
    // The pause button on the row whose id is `id`, the play button on the others.
    void RefreshBtnState(int id);

    engine::Handle<engine::SceneObject> itemObj;
    engine::Handle<engine::Button> playBtn;          // "PlayBtn"
    engine::Handle<engine::Button> pauseBtn;         // "PauseBtn"
    engine::Handle<engine::SceneObject> stateObj;    // never assigned
    engine::Handle<engine::UIRect> itemTrans;
    engine::Handle<engine::Text> itemNameText;       // "ConfucianName"
    int ItemID = 0;                                  // the scripture's id
    TwoIntCallBack itemCallBack;                     // (id, 0 play / 1 pause)

private:
    void Bind(engine::Button* button, void (ConfucianItem::*handler)());
};
