/*
 * Ties one list row's buttons to a callback shared with its owner. A click only reports the row's
 * id and the wanted action; the row doesn't switch its own buttons, which change when
 * RefreshBtnState is told the id now playing.
 */
#include "app/screens/scripture/ConfucianItem.h"

namespace {

// Null when the object, the child or the component is missing.
template <class T>
T* ChildComponent(engine::SceneObject* obj, const std::string& name)
{
    engine::SceneObject* child = obj ? obj->Find(name) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

} // namespace

ConfucianItem::ConfucianItem(engine::SceneObject* obj, const ConfucianConfig& config, const TwoIntCallBack& callBack)
    : itemObj(obj), itemCallBack(callBack)
{
    itemTrans = obj ? obj->Rect() : nullptr;
    playBtn = ChildComponent<engine::Button>(obj, "PlayBtn");
    pauseBtn = ChildComponent<engine::Button>(obj, "PauseBtn");
    itemNameText = ChildComponent<engine::Text>(obj, "ConfucianName");
    ItemID = config.id;
    if (engine::Text* name = itemNameText.Get())
        name->SetText(config.name);
    // The whole row plays its scripture, not only the small ▶.
    if (obj)
        Bind(obj->GetComponent<engine::Button>(), &ConfucianItem::OnHandlePlayBtn);
    Bind(playBtn.Get(), &ConfucianItem::OnHandlePlayBtn);
    Bind(pauseBtn.Get(), &ConfucianItem::OnHandlePauseBtn);
    RefreshBtnState(-1);
}

void ConfucianItem::Bind(engine::Button* button, void (ConfucianItem::*handler)())
{
    if (!button)
        return;
    // The listener holds a weak handle, so a click after the row object is gone does nothing.
    engine::Handle<ConfucianItem> self(this);
    button->AddClickListener([self, handler] {
        if (ConfucianItem* item = self.Get())
            (item->*handler)();
    });
}

void ConfucianItem::OnHandlePlayBtn() { itemCallBack(ItemID, 0); }

void ConfucianItem::OnHandlePauseBtn() { itemCallBack(ItemID, 1); }

// With id 3, row 3 shows pause and row 4 shows play; the constructor's -1 stands for no row
// playing.
void ConfucianItem::RefreshBtnState(int id)
{
    if (engine::Button* play = playBtn.Get())
        play->Owner()->SetActive(id != ItemID);
    if (engine::Button* pause = pauseBtn.Get())
        pause->Owner()->SetActive(id == ItemID);
}
