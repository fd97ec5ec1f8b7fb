#pragma once
// The background list: one row per scene of the scene table, each with a
// small picture of its scene. A choice is also announced on the bus
// ("OnHandleSceneMessage", no argument), so the main screen shows it at once.
#include "app/screens/lists/ListPanel.h"

class ScenePanel : public ListPanel {
public:
    ScenePanel();
    // Moves the marks, then announces the choice, even when it did not change.
    void OnHandleClickCallBack() override;

protected:
    size_t EntryCount() const override;
    std::unique_ptr<ListItem> MakeItem(size_t index, engine::SceneObject* obj, CallBack callBack) const override;
    void KeepChoiceInTable() const override;
};
