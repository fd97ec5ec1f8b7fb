/*
 * Loads the panel registry once, turns its JSON into records and answers lookups by panel type.
 * Instance() reads the asset through FromJson, which collects the good records and then runs the
 * load hook that indexes them. Lookups go to that index, not to panelArr, so records added later
 * are unseen until InitPanelDic runs again.
 */
#include "app/ui/PanelConfigScriptObject.h"

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/resources/Resources.h"

PanelConfigScriptObject* PanelConfigScriptObject::Instance()
{
    // A failed load leaves instance empty, so the next call tries again.
    if (!instance) {
        auto data = engine::Resources::LoadData(AssetPath);
        if (!data) {
            engine::Log::Error(std::string("the panel registry is missing: ") + AssetPath);
            return nullptr;
        }
        instance = FromJson(*data, AssetPath);
        engine::StateResets::Add(&instance, [] { instance.reset(); });
    }
    return instance.get();
}

std::unique_ptr<PanelConfigScriptObject> PanelConfigScriptObject::FromJson(const nlohmann::ordered_json& json,
                                                                           const std::string& source)
{
    auto asset = std::make_unique<PanelConfigScriptObject>();
    // end() stands for both a non-object and a missing key, so one test covers them.
    auto list = json.is_object() ? json.find("panelArr") : json.end();
    if (list != json.end() && list->is_array()) {
        for (size_t i = 0; i < list->size(); ++i) {
            std::vector<std::string> problems;
            std::string where = source + ": panelArr[" + std::to_string(i) + "]";
            if (auto record = PanelConfig::FromJson((*list)[i], where, problems))
                asset->panelArr.push_back(std::move(*record));
            for (const std::string& problem : problems)
                engine::Log::Error(problem);
        }
    } else {
        engine::Log::Error(source + ": a \"panelArr\" list was expected");
    }
    asset->OnAfterLoad();
    return asset;
}

void PanelConfigScriptObject::OnAfterLoad()
{
    // Without records the index stays unbuilt and lookups end in the logged error.
    if (!panelArr.empty())
        InitPanelDic();
}

void PanelConfigScriptObject::InitPanelDic()
{
    // Starts from an empty map, so a repeated call rebuilds rather than merges.
    panelDic.emplace();
    for (const PanelConfig& record : panelArr)
        (*panelDic)[record.panelType] = record;
}

std::optional<PanelConfig> PanelConfigScriptObject::GetPanelConfigByType(PanelType panelType) const
{
    if (panelDic) {
        if (auto found = panelDic->find(panelType); found != panelDic->end())
            return found->second;
    }
    engine::Log::Error("the config is not in dic" + EnumName(panelType));
    return std::nullopt;
}
