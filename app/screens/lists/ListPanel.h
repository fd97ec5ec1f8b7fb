#pragma once
// The shape the three selection lists share: a close button ("CloseBtn") and a
// scrolling column ("Content", laid out by its template's layout group) that
// holds one row per entry of the list's table, in table order, built once
// when the view is made. A tap on a row stores the choice at once and moves
// the mark; nothing plays and nothing closes. Reopening shows the rows as they
// were left. Each list names its row template, its table and its row class.
#include "app/screens/lists/ListItem.h"
#include "app/ui/BasePanel.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string>
#include <vector>

class ListPanel : public BasePanel {
public:
    std::span<const ViewEntry> Children() const override;
    void OnOpenPanel() override;
    void ClosePanel() override;

    void OnHandleCloseBtn();
    // Moves the marks after a choice.
    virtual void OnHandleClickCallBack();

    const std::vector<std::unique_ptr<ListItem>>& Items() const { return itemArr; }

protected:
    explicit ListPanel(std::string itemPath) : itemPath(std::move(itemPath)) {}

    void Init() override;
    void RefreshPanel() override;

    // Empties "Content", then one row per table entry.
    void InitItemArr();
    // Entries in the list's table.
    virtual size_t EntryCount() const = 0;
    // The row of entry `index`, built on `obj`.
    virtual std::unique_ptr<ListItem> MakeItem(size_t index, engine::SceneObject* obj, CallBack callBack) const = 0;
    // Brings a stored choice that is not in the table back to its first entry.
    virtual void KeepChoiceInTable() const = 0;

    engine::Handle<engine::UIRect> contentTrans;    // "Content": parent of the rows
    std::string itemPath;                           // the row template
    std::vector<std::unique_ptr<ListItem>> itemArr; // one per entry, in table order
};
