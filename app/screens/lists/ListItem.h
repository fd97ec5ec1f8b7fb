#pragma once
// One row of a selection list: a copy of the list's row template showing one
// table entry's name, with the mark ("State") shown exactly while the entry is
// the user's stored choice. Tapping the row's button ("SoundBtn") stores the
// entry's id at once through the table's column of the player record, then
// tells the screen, which moves the marks. The rows of the three lists differ
// only in that column (ChoiceColumn), so they share this class.
#include "app/core/CallBack.h"
#include "app/data/UserDataManager.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <string>

// Where a list's choice is kept in the player record.
struct ChoiceColumn {
    int (UserDataManager::*read)() const;
    void (UserDataManager::*write)(int);
};

class ListItem : public engine::Tracked {
public:
    ~ListItem() override = default;

    // Shows the mark exactly when the stored choice is this row's entry.
    void RefreshState();
    // Stores this row's entry as the choice, then calls the screen back.
    void OnHandleSelectBtn();

    int ItemID = 0;                                       // the entry's id
    engine::SceneObject* ItemObj() const { return itemObj.Get(); }
    bool Marked() const;

protected:
    ListItem(engine::SceneObject* obj, int id, const std::string& name, ChoiceColumn column, CallBack callBack);

    engine::Handle<engine::SceneObject> itemObj;          // the row, copied from the template
    engine::Handle<engine::Button> selectBtn;             // "SoundBtn"
    engine::Handle<engine::SceneObject> stateObj;         // "State": the mark
    engine::Handle<engine::UIRect> itemTrans;             // the row's own rectangle
    engine::Handle<engine::Text> itemNameText;            // "SoundBG/Content": the entry's name
    CallBack itemCallBack;                                // the screen's OnHandleClickCallBack

private:
    ChoiceColumn column;
};
