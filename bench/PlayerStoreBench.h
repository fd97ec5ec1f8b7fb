#pragma once
// What the benchmarks of the player record share: the record kept in `folder`
// with the shipped settings, a stand-in for the main screen's listener, and
// `offerings` lit offerings (a few: some days of use; a thousand: one a day
// for three years).
#include "app/core/AppConstant.h"
#include "app/core/MessageManager.h"
#include "app/data/UserDataManager.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/storage/FileSystem.h"

#include <BuildInfo.h>

#include <cstdio>
#include <cstdlib>
#include <string>

inline void PreparePlayerStore(const std::string& folder, int offerings = 4)
{
    engine::Paths::SetPersistentDataPath(folder);
    std::string error;
    if (!engine::Settings::Load(WOODENFISH_ASSET_DIR "/settings.toml", error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    // A message with no listener would log.
    MessageManager::AddListener("OnHandleTotalMessage", MessageManager::CallBack<>([] {}));
    UserDataManager& manager = UserDataManager::Instance();
    for (int id = 1; id <= offerings; ++id)
        manager.UpdatePrayData(id, 600, 600, 600);
    manager.Flush();
}

// The record's file as it is stored.
inline std::string StoredRecordBytes()
{
    std::string error;
    return engine::FileSystem::ReadAll(AppConstant::JsonDataPath() + "woodenfish.tavvel", error).value_or("");
}
