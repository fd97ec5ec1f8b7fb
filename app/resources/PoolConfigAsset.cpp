/*
 * Turns the pool configuration's JSON into two lists of records and answers lookups by type.
 * Instance() loads the resource once and passes it to FromJson, which runs ReadRecords over each
 * of the two arrays, with ReadType deciding each record's type. An unreadable record is logged and
 * skipped, so one bad entry costs only itself and the rest still load. Lookups scan in file order,
 * so of two records with the same type the first one answers.
 */
#include "app/resources/PoolConfigAsset.h"

#include "engine/core/StateResets.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <optional>

namespace {

using Json = nlohmann::ordered_json;

// Numbers are accepted from 0 to `last`, which relies on the enum being numbered without gaps from
// 0 and on `last` being its highest member. With PoolType::Hinder as `last`, 7 is accepted and 8
// gives nullopt. A number written with a fraction, such as 3.0, is not an integer to the JSON
// library and is refused.
template <class Enum>
std::optional<Enum> ReadType(const Json& value, std::optional<Enum> (*fromName)(const std::string&), Enum last)
{
    if (value.is_string())
        return fromName(value.get<std::string>());
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number >= 0 && number <= static_cast<std::int64_t>(last))
            return static_cast<Enum>(number);
    }
    return std::nullopt;
}

// The member pointer `type` says which field of Record receives the kind, so one loop serves both
// record structs. An absent array silently means no records; a field that is present but not a
// list is logged.
template <class Record, class Enum>
void ReadRecords(const Json& json, const char* arrayName, const char* typeName, Enum Record::*type,
                 std::optional<Enum> (*fromName)(const std::string&), Enum last, std::vector<Record>& out)
{
    auto array = json.find(arrayName);
    if (array == json.end())
        return;
    if (!array->is_array()) {
        engine::Log::Error(std::string("the pool config field is not a list ") + arrayName);
        return;
    }
    for (size_t i = 0; i < array->size(); ++i) {
        const Json& entry = (*array)[i];
        std::optional<Enum> kind;
        // An entry that is not an object gets its own end() for both fields, so it falls into the
        // same unreadable branch as an object that lacks them.
        auto typeField = entry.is_object() ? entry.find(typeName) : entry.end();
        auto pathField = entry.is_object() ? entry.find("templatePath") : entry.end();
        if (typeField != entry.end())
            kind = ReadType(*typeField, fromName, last);
        if (!kind || pathField == entry.end() || !pathField->is_string()) {
            engine::Log::Error(std::string("the pool config record is unreadable ") + arrayName + "[" +
                               std::to_string(i) + "]");
            continue;
        }
        Record record;
        record.*type = *kind;
        record.templatePath = pathField->get<std::string>();
        out.push_back(std::move(record));
    }
}

} // namespace

PoolConfigAsset* PoolConfigAsset::Instance()
{
    if (!instance) {
        auto data = engine::Resources::LoadData(ResourcePath);
        if (!data) {
            // Nothing is held, so a later call tries again; callers get an empty asset meanwhile.
            engine::Log::Error(std::string("the pool config is missing ") + ResourcePath);
            // Static, so the returned pointer stays valid after the call; it never becomes
            // `instance`, which is what lets the next call try the load again.
            static PoolConfigAsset empty;
            return &empty;
        }
        instance = std::make_unique<PoolConfigAsset>(FromJson(*data));
        // A reset destroys the asset, so pointers taken from Instance() or GetConfigByType must
        // not be kept across it.
        engine::StateResets::Add(&instance, [] { instance.reset(); });
    }
    return instance.get();
}

PoolConfigAsset PoolConfigAsset::FromJson(const nlohmann::ordered_json& json)
{
    PoolConfigAsset asset;
    if (!json.is_object()) {
        engine::Log::Error(std::string("the pool config is not an object ") + ResourcePath);
        return asset;
    }
    // The `last` arguments must name the highest members: a type added after Hinder or StarEffect
    // without a change here would have its number refused.
    ReadRecords(json, "configArr", "poolType", &PoolClassConfig::poolType, &PoolTypeFromName, PoolType::Hinder,
                asset.configArr);
    ReadRecords(json, "effectArr", "effectType", &PoolEffectConfig::effectType, &EffectPoolTypeFromName,
                EffectPoolType::StarEffect, asset.effectArr);
    return asset;
}

// The result points into configArr, so it holds only until that vector is changed or the asset is
// destroyed.
const PoolClassConfig* PoolConfigAsset::GetConfigByType(PoolType poolType) const
{
    for (const auto& config : configArr)
        if (config.poolType == poolType)
            return &config;
    return nullptr;
}

const PoolEffectConfig* PoolConfigAsset::GetConfigByType(EffectPoolType effectPoolType) const
{
    for (const auto& config : effectArr)
        if (config.effectType == effectPoolType)
            return &config;
    return nullptr;
}
