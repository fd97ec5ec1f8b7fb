#pragma once
// The panel registry: the data asset "Configs/PanelConfig" with one PanelConfig
// per panel, loaded on first use and looked up by PanelType. A later record for
// the same type replaces an earlier one.
//
// Asset format: { "panelArr": [ { "panelType": "TipPanel", "panelLayer": "SharedLayer",
//   "panelCloseType": "Hide", "LogicType": "TipLogic", "panelPath": "Panel/TipPanel" }, ... ] }
#include "app/ui/PanelConfig.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PanelConfigScriptObject {
public:
    static constexpr const char* AssetPath = "Configs/PanelConfig";

    // The loaded asset; nullptr (with a logged error) while it cannot be loaded.
    static PanelConfigScriptObject* Instance();

    // The asset read from its JSON; malformed records are logged and left out.
    static std::unique_ptr<PanelConfigScriptObject> FromJson(const nlohmann::ordered_json& json,
                                                             const std::string& source);

    // Load hook: builds the lookup when there are records.
    void OnAfterLoad();
    void InitPanelDic();
    // The record of `panelType`; none, with a logged error, when there is none.
    std::optional<PanelConfig> GetPanelConfigByType(PanelType panelType) const;

    std::vector<PanelConfig> panelArr;  // the records as authored

    // Forgets the loaded asset so that the next Instance() loads it again.
    static void ResetForTests() { instance.reset(); }

private:
    static inline std::unique_ptr<PanelConfigScriptObject> instance;
    std::optional<std::map<PanelType, PanelConfig>> panelDic;  // unbuilt until InitPanelDic
};
