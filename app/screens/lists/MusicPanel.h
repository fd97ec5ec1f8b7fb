#pragma once
// The knock-sound list: one row per sound of the sound table; the chosen one is
// what the main screen plays on every strike.
#include "app/screens/lists/ListPanel.h"

class MusicPanel : public ListPanel {
public:
    MusicPanel();

protected:
    size_t EntryCount() const override;
    std::unique_ptr<ListItem> MakeItem(size_t index, engine::SceneObject* obj, CallBack callBack) const override;
    void KeepChoiceInTable() const override;
};
