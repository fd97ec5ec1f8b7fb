/*
 * Reads one registry record from JSON and checks each field as it goes. FromJson runs every field
 * through ReadEnum or ReadString, which add a line to the caller's problem list for a bad field,
 * and it answers a record only when all five were good.
 */
#include "app/ui/PanelConfig.h"

namespace {

using Json = nlohmann::ordered_json;

// A member by its name or its number; `count` members numbered from 0.
template <class Enum>
bool ReadEnum(const Json& json, const char* key, int count, Enum& out, const std::string& where,
              std::vector<std::string>& problems)
{
    // Tries each member in turn, so for panelLayer both "ThirdLayer" and 2 give ThirdLayer. Names
    // must match exactly, and a fraction such as 2.0 is refused because it is not stored as an
    // integer. On failure `out` keeps its old value.
    auto it = json.find(key);
    if (it == json.end()) {
        problems.push_back(where + "." + key + " is missing");
        return false;
    }
    for (int value = 0; value < count; ++value) {
        Enum member = static_cast<Enum>(value);
        bool byName = it->is_string() && it->get<std::string>() == EnumName(member);
        bool byNumber = it->is_number_integer() && it->get<long long>() == value;
        if (byName || byNumber) {
            out = member;
            return true;
        }
    }
    problems.push_back(where + "." + key + " is no member: " + it->dump());
    return false;
}

bool ReadString(const Json& json, const char* key, std::string& out, const std::string& where,
                std::vector<std::string>& problems)
{
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) {
        problems.push_back(where + "." + key + (it == json.end() ? " is missing" : " is not a string"));
        return false;
    }
    out = it->get<std::string>();
    return true;
}

} // namespace

std::optional<PanelConfig> PanelConfig::FromJson(const Json& json, const std::string& where,
                                                 std::vector<std::string>& problems)
{
    if (!json.is_object()) {
        problems.push_back(where + " is not an object");
        return std::nullopt;
    }
    PanelConfig config;
    bool ok = ReadEnum(json, "panelType", PanelTypeCount, config.panelType, where, problems);
    // The read stands left of `&& ok` so that it still runs after an earlier failure and one pass
    // reports every bad field. The counts 4 and 2 must follow PanelLayer and PanelCloseType: a
    // member numbered at or above its count would be refused.
    ok = ReadEnum(json, "panelLayer", 4, config.panelLayer, where, problems) && ok;
    ok = ReadEnum(json, "panelCloseType", 2, config.panelCloseType, where, problems) && ok;
    ok = ReadString(json, "LogicType", config.LogicType, where, problems) && ok;
    ok = ReadString(json, "panelPath", config.panelPath, where, problems) && ok;
    if (!ok)
        return std::nullopt;
    return config;
}
