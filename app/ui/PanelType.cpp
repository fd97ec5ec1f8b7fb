/*
 * Names the panels for log messages and for reading the registry, where ReadEnum matches panelType
 * against these strings. A new member needs a case here as well as a higher PanelTypeCount;
 * without the case its name would be its number.
 */
#include "app/ui/PanelType.h"

std::string EnumName(PanelType value)
{
    switch (value) {
    case PanelType::None: return "None";
    case PanelType::LoadingPanel: return "LoadingPanel";
    case PanelType::MainPanel: return "MainPanel";
    case PanelType::SettingPanel: return "SettingPanel";
    case PanelType::TipPanel: return "TipPanel";
    case PanelType::MusicPanel: return "MusicPanel";
    case PanelType::PrayPanel: return "PrayPanel";
    case PanelType::FeedPanel: return "FeedPanel";
    case PanelType::TextPanel: return "TextPanel";
    case PanelType::ConfucianPanel: return "ConfucianPanel";
    case PanelType::ScenePanel: return "ScenePanel";
    case PanelType::HistoryPanel: return "HistoryPanel";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}
