/*
 * Turns a button group into its member's name and any other value into its decimal digits. Only
 * the group bases have names: MainPanel gives "MainPanel", while a single button's code such as
 * 201 comes out as "201".
 */
#include "app/ui/PanelBtnType.h"

std::string EnumName(PanelBtnType value)
{
    switch (value) {
    case PanelBtnType::None: return "None";
    case PanelBtnType::LoadingPanel: return "LoadingPanel";
    case PanelBtnType::MainPanel: return "MainPanel";
    case PanelBtnType::SettingPanel: return "SettingPanel";
    case PanelBtnType::TipPanel: return "TipPanel";
    case PanelBtnType::MusicPanel: return "MusicPanel";
    case PanelBtnType::PrayPanel: return "PrayPanel";
    case PanelBtnType::FeedPanel: return "FeedPanel";
    case PanelBtnType::TextPanel: return "TextPanel";
    case PanelBtnType::ConfucianPanel: return "ConfucianPanel";
    case PanelBtnType::ScenePanel: return "ScenePanel";
    case PanelBtnType::HistoryPanel: return "HistoryPanel";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}
