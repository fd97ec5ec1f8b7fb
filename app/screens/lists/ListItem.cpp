/*
 * Binds a row object to one table entry: the constructor finds the row's parts, sets the name,
 * hooks up the button and sets the mark. The mark is always recomputed from the stored choice, so
 * a tap only writes the id and lets the callback refresh the rows.
 */
#include "app/screens/lists/ListItem.h"

#include "engine/core/Log.h"

ListItem::ListItem(engine::SceneObject* obj, int id, const std::string& name, ChoiceColumn column, CallBack callBack)
    : ItemID(id), itemObj(obj), itemCallBack(std::move(callBack)), column(column)
{
    // Without a row object the handles stay empty, and the later methods check them before use.
    if (!obj)
        return;
    itemTrans = obj->Rect();
    engine::SceneObject* button = obj->Find("SoundBtn");
    engine::SceneObject* state = obj->Find("State");
    engine::SceneObject* label = obj->Find("SoundBG/Content");
    if (!button || !state || !label)
        engine::Log::Error("the list row lacks SoundBtn, State or SoundBG/Content->" + obj->Name());
    if (button)
        selectBtn = button->GetComponent<engine::Button>();
    if (state)
        stateObj = state;
    if (label)
        itemNameText = label->GetComponent<engine::Text>();
    if (engine::Text* text = itemNameText.Get())
        text->SetText(name);
    if (engine::Button* select = selectBtn.Get()) {
        // The listener goes through a handle, so a click does nothing once Get() no longer yields
        // the row.
        engine::Handle<ListItem> self(this);
        select->AddClickListener([self] {
            if (ListItem* item = self.Get())
                item->OnHandleSelectBtn();
        });
    }
    RefreshState();
}

bool ListItem::Marked() const
{
    engine::SceneObject* state = stateObj.Get();
    return state && state->ActiveSelf();
}

void ListItem::RefreshState()
{
    if (engine::SceneObject* state = stateObj.Get())
        state->SetActive((UserDataManager::Instance().*column.read)() == ItemID);
}

void ListItem::OnHandleSelectBtn()
{
    (UserDataManager::Instance().*column.write)(ItemID);
    // Must follow the write: the screen's callback rereads the stored choice to move the marks.
    itemCallBack();
}
