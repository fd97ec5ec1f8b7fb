/*
 * Passes ListItem the sound's id and name with the accessors for MusicId.
 */
#include "app/screens/lists/MusicItem.h"

MusicItem::MusicItem(engine::SceneObject* obj, const SoundConfig& config, CallBack callBack)
    : ListItem(obj, config.id, config.name, {&UserDataManager::MusicId, &UserDataManager::UpdateMusicId}, std::move(callBack))
{
}
