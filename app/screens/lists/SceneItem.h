#pragma once
// A row of the background list: the scene's name beside a small picture of
// the scene itself ("Preview"), so a user sees what a name stands for before
// choosing; choosing it stores SceneID.
#include "app/config/SceneConfig.h"
#include "app/screens/lists/ListItem.h"
#include "engine/ui/Image.h"

class SceneItem : public ListItem {
public:
    SceneItem(engine::SceneObject* obj, const SceneConfig& config, CallBack callBack);

private:
    void ShowPreview(const std::string& path);

    engine::Handle<engine::Image> previewImage;   // "Preview"
};
