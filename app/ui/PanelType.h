#pragma once
// The app's panels. A member's name is also the class name of the panel's
// view, which is created by that name; None names no panel.
#include <cstdint>
#include <string>

enum class PanelType : std::int32_t {
    None = 0,
    LoadingPanel = 1,
    MainPanel = 2,
    SettingPanel = 3,
    TipPanel = 4,
    MusicPanel = 5,
    PrayPanel = 6,
    FeedPanel = 7,
    TextPanel = 8,
    ConfucianPanel = 9,
    ScenePanel = 10,
    HistoryPanel = 11,
};
// Members numbered from 0 (None) up, for readers that go through them all.
constexpr int PanelTypeCount = 12;

// The member's name, or the decimal number of a value that is no member.
std::string EnumName(PanelType value);
