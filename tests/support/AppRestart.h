#pragma once
// What a restart of the app does to the player's data, in-process: the record
// and its store let go, so the next read is what a new start reads.
#include "app/data/UserDataManager.h"
#include "engine/storage/KeyValueStore.h"

inline void RestartPlayerData()
{
    UserDataManager::Instance().Release();
    engine::KeyValueStore::Close();
}
