/*
 * Feeds the shared list from the sound table, in table order.
 */
#include "app/screens/lists/MusicPanel.h"

#include "app/config/ChosenEntries.h"
#include "app/config/ConfigData.h"
#include "app/screens/lists/MusicItem.h"

MusicPanel::MusicPanel() : ListPanel("Panel/MusicItem") {}

size_t MusicPanel::EntryCount() const { return ConfigData::Instance().SoundArr().size(); }

std::unique_ptr<ListItem> MusicPanel::MakeItem(size_t index, engine::SceneObject* obj, CallBack callBack) const
{
    // `index` must be below EntryCount(), as the loop in InitItemArr ensures; the lookup itself
    // has no check.
    return std::make_unique<MusicItem>(obj, *ConfigData::Instance().SoundArr()[index], std::move(callBack));
}

void MusicPanel::KeepChoiceInTable() const { ChosenEntries::Sound(); }
