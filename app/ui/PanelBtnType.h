#pragma once
// The panels' button groups, spaced by 100: a button code divided by 100 gives
// its group's index, so codes 201, 202, ... all belong to MainPanel (200).
#include <cstdint>
#include <string>

enum class PanelBtnType : std::int32_t {
    None = 0,
    LoadingPanel = 100,
    MainPanel = 200,
    SettingPanel = 300,
    TipPanel = 400,
    MusicPanel = 500,
    PrayPanel = 600,
    FeedPanel = 700,
    TextPanel = 800,
    ConfucianPanel = 900,
    ScenePanel = 1000,
    HistoryPanel = 1100,
};

// The member's name, or the decimal number of a value that is no member.
std::string EnumName(PanelBtnType value);
