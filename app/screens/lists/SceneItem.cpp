/*
 * Builds a list row for a scene and loads that scene's sprite into the row's preview image.
 */
#include "app/screens/lists/SceneItem.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <cmath>

SceneItem::SceneItem(engine::SceneObject* obj, const SceneConfig& config, CallBack callBack)
    : ListItem(obj, config.id, config.name, {&UserDataManager::SceneID, &UserDataManager::UpdateSceneID}, std::move(callBack))
{
    // Relies on the base constructor having set itemObj, where the preview is looked up.
    ShowPreview(config.path);
}

void SceneItem::ShowPreview(const std::string& path)
{
    engine::SceneObject* row = itemObj.Get();
    engine::SceneObject* preview = row ? row->Find("PreviewFrame/Preview") : nullptr;
    previewImage = preview ? preview->GetComponent<engine::Image>() : nullptr;
    engine::Image* image = previewImage.Get();
    if (!image)
        return;
    // Drawn at the preview's size on the screen, as template sprites are.
    engine::Vector2 size = preview->Rect()->SizeDelta() * engine::Resources::UiScale();
    // Rounded up to whole pixels, so a side of 120.5 asks for 121. If loading fails, the image
    // keeps the sprite it had and the row can still be chosen.
    auto picture = engine::Resources::LoadSprite(path, int(std::ceil(size.x)), int(std::ceil(size.y)));
    if (!picture) {
        engine::Log::Error("the scene is not in Resources->" + path);
        return;
    }
    image->SetSprite(std::move(picture));
}
