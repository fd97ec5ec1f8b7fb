/*
 * Feeds the shared list from the scene table and broadcasts a message after each choice.
 */
#include "app/screens/lists/ScenePanel.h"

#include "app/config/ChosenEntries.h"
#include "app/config/ConfigData.h"
#include "app/core/MessageManager.h"
#include "app/screens/lists/SceneItem.h"

ScenePanel::ScenePanel() : ListPanel("Panel/SceneItem") {}

size_t ScenePanel::EntryCount() const { return ConfigData::Instance().SceneArr().size(); }

std::unique_ptr<ListItem> ScenePanel::MakeItem(size_t index, engine::SceneObject* obj, CallBack callBack) const
{
    // `index` must be below EntryCount(); the lookup itself has no check.
    return std::make_unique<SceneItem>(obj, *ConfigData::Instance().SceneArr()[index], std::move(callBack));
}

void ScenePanel::KeepChoiceInTable() const { ChosenEntries::Scene(); }

void ScenePanel::OnHandleClickCallBack()
{
    ListPanel::OnHandleClickCallBack();
    // The message carries no id, so a receiver has to read the choice, which the row stored before
    // calling back.
    MessageManager::BroadMessage("OnHandleSceneMessage");
}
