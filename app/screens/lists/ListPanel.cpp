/*
 * Builds the rows of a selection list once, in Init, and keeps their marks in step with the stored
 * choice. A row stores its own choice when tapped and then calls back here, where every row is
 * asked to refresh.
 */
#include "app/screens/lists/ListPanel.h"

#include "app/core/GameTools.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"

std::span<const ViewEntry> ListPanel::Children() const
{
    static const ViewEntry table[] = {
        ViewEntry::Click("CloseBtn", &ListPanel::OnHandleCloseBtn),
        ViewEntry::Child("Content", &ListPanel::contentTrans),
    };
    return table;
}

void ListPanel::Init() { InitItemArr(); }

void ListPanel::InitItemArr()
{
    engine::UIRect* content = contentTrans.Get();
    if (!content)
        return;
    // Runs before the rows are made, so their marks are compared with a choice that is in the
    // table.
    KeepChoiceInTable();
    GameTools::ClearAllChild(content->Owner());
    itemArr.clear();
    itemArr.reserve(EntryCount());
    for (size_t index = 0; index < EntryCount(); ++index) {
        engine::SceneObject* row = GameTools::ResourceLoad(itemPath, content->Owner());
        if (!row) {
            engine::Log::Error("the list row is not in Resources->" + itemPath);
            return;
        }
        itemArr.push_back(MakeItem(index, row, CallBack(this, &ListPanel::OnHandleClickCallBack)));
    }
    // Placed now, so the first frame shows the rows where they belong.
    if (auto* group = content->Owner()->GetComponent<engine::LayoutGroup>())
        group->Rebuild();
}

void ListPanel::OnHandleClickCallBack()
{
    // Each row compares itself with the stored choice, so the old mark goes and the new one
    // appears without tracking which row was marked.
    for (const auto& item : itemArr)
        item->RefreshState();
}

void ListPanel::OnOpenPanel() { BasePanel::OnOpenPanel(); }
void ListPanel::RefreshPanel() { BasePanel::RefreshPanel(); }
void ListPanel::ClosePanel() { BasePanel::ClosePanel(); }
void ListPanel::OnHandleCloseBtn() { ClosePanel(); }
