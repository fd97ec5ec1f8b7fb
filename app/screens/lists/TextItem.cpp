/*
 * Passes ListItem the text entry's id and name with the accessors for TextID.
 */
#include "app/screens/lists/TextItem.h"

TextItem::TextItem(engine::SceneObject* obj, const TextConfigure& config, CallBack callBack)
    : ListItem(obj, config.id, config.name, {&UserDataManager::TextID, &UserDataManager::UpdateTextID}, std::move(callBack))
{
}
