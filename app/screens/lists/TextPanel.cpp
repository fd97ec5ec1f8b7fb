/*
 * Supplies the shared list with its text rows, created from the entries of ConfigData's text
 * table.
 */
#include "app/screens/lists/TextPanel.h"

#include "app/config/ChosenEntries.h"
#include "app/config/ConfigData.h"
#include "app/screens/lists/TextItem.h"

TextPanel::TextPanel() : ListPanel("Panel/TextItem") {}

size_t TextPanel::EntryCount() const { return ConfigData::Instance().TextArr().size(); }

std::unique_ptr<ListItem> TextPanel::MakeItem(size_t index, engine::SceneObject* obj, CallBack callBack) const
{
    // Nothing is checked here, so index must stay below EntryCount().
    return std::make_unique<TextItem>(obj, *ConfigData::Instance().TextArr()[index], std::move(callBack));
}

void TextPanel::KeepChoiceInTable() const { ChosenEntries::Text(); }
