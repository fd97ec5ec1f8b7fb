/*
 * Finds the row for a stored user choice and repairs the choice when its row is gone. The three
 * public methods differ only in the table, the stored id and the updating method they pass to
 * Chosen.
 */
#include "app/config/ChosenEntries.h"

#include "app/config/ConfigData.h"
#include "app/data/UserDataManager.h"
#include "engine/core/Log.h"

#include <string>

namespace {

template <class T>
const T* Chosen(const ConfigData::Records<T>& rows, int stored, void (UserDataManager::*store)(int), const char* table)
{
    // Returning before the store leaves the user's saved id untouched while a table has no rows,
    // for instance before it has arrived.
    if (rows.empty())
        return nullptr;
    for (const auto& row : rows)
        if (row->id == stored)
            return row.get();
    // The pointer is borrowed from the table's shared record; the caller does not own it.
    const T* first = rows.front().get();
    engine::Log::Warning(std::string("the chosen id is not in the ") + table + " table, the first row is taken "
                         + std::to_string(stored));
    (UserDataManager::Instance().*store)(first->id);
    return first;
}

} // namespace

const SoundConfig* ChosenEntries::Sound()
{
    return Chosen(ConfigData::Instance().SoundArr(), UserDataManager::Instance().MusicId(),
                  &UserDataManager::UpdateMusicId, "sound");
}

const SceneConfig* ChosenEntries::Scene()
{
    return Chosen(ConfigData::Instance().SceneArr(), UserDataManager::Instance().SceneID(),
                  &UserDataManager::UpdateSceneID, "scene");
}

const TextConfigure* ChosenEntries::Text()
{
    return Chosen(ConfigData::Instance().TextArr(), UserDataManager::Instance().TextID(),
                  &UserDataManager::UpdateTextID, "text");
}
