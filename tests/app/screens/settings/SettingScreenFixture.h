#pragma once
// The whole app on the main screen (MainScreenFixture), with the settings
// screen opened through the main screen's settings button.
#include "app/screens/main/MainScreenFixture.h"

#include "app/screens/settings/GroupChatLink.h"
#include "app/screens/settings/SettingPanel.h"

#include <string>

class SettingScreenFixture : public MainScreenFixture {
protected:
    static constexpr const char* SettingPath = "Game/UIRoot/ThirdLayer/SettingPanel";

    void OpenSettings()
    {
        Press("Top/SettingBtn");
        ASSERT_NE(SettingRoot(), nullptr) << "the settings screen did not open";
    }
    static engine::SceneObject* SettingRoot() { return engine::Scene::Find(SettingPath); }
    static engine::SceneObject* SettingFind(const std::string& path)
    {
        return engine::Scene::Find(std::string(SettingPath) + "/" + path);
    }
    void Tap(const std::string& path) { PressObject(SettingFind(path), path); }
    // "on", "off", or what else the switch shows.
    static std::string SwitchShows(const std::string& path)
    {
        auto sprite = SettingFind(path)->GetComponent<engine::Image>()->GetSprite();
        if (sprite && sprite == AtlasManager::Instance().LoadSprite("Main", SettingPanel::OnSprite))
            return "on";
        if (sprite && sprite == AtlasManager::Instance().LoadSprite("Main", SettingPanel::OffSprite))
            return "off";
        return "another sprite";
    }
};
