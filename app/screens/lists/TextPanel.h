#pragma once
// The floating-text list: one row per text of the text table; the chosen one
// rises from the fish, followed by "+1", on every strike.
#include "app/screens/lists/ListPanel.h"

class TextPanel : public ListPanel {
public:
    TextPanel();

protected:
    size_t EntryCount() const override;
    std::unique_ptr<ListItem> MakeItem(size_t index, engine::SceneObject* obj, CallBack callBack) const override;
    void KeepChoiceInTable() const override;
};
