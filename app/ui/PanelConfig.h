#pragma once
// One record of the panel registry: which logic class drives a panel, the
// layer its view is built under, what closing does and where its template is.
#include "app/ui/PanelCloseType.h"
#include "app/ui/PanelLayer.h"
#include "app/ui/PanelType.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

struct PanelConfig {
    PanelType panelType = PanelType::None;                 // the registry's key
    PanelLayer panelLayer = PanelLayer::FirstLayer;        // layer root of the view
    PanelCloseType panelCloseType = PanelCloseType::Hide;  // what closing does
    std::string LogicType;                                 // class name of the logic (a BaseLogic)
    std::string panelPath;                                 // resource path of the view template

    // A record from its JSON object (enumerations by member name or number);
    // none, with what is wrong in `problems`, when a field is missing or bad.
    static std::optional<PanelConfig> FromJson(const nlohmann::ordered_json& json, const std::string& where,
                                               std::vector<std::string>& problems);
};
