#pragma once
// A row of the knock-sound list: its entry's name; choosing it stores MusicId.
#include "app/config/SoundConfig.h"
#include "app/screens/lists/ListItem.h"

class MusicItem : public ListItem {
public:
    MusicItem(engine::SceneObject* obj, const SoundConfig& config, CallBack callBack);
};
