#include "app/data/StoreVersions.h"

#include "engine/json/JsonNesting.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"

std::string StoreVersions::KeyFor(const std::string& path) { return path + ".versions"; }

std::optional<StoreVersions> StoreVersions::Read(const std::string& path)
{
    return Parse(engine::KeyValueStore::GetString(KeyFor(path)));
}

std::optional<StoreVersions> StoreVersions::Parse(const std::string& text)
{
    const auto json = engine::JsonNesting::Parse<engine::OrderedJson>(text);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    const auto file = json.find("file");
    const auto mirror = json.find("mirror");
    if (file == json.end() || mirror == json.end() || !file->is_number_integer() || !mirror->is_number_integer())
        return std::nullopt;
    return StoreVersions{file->get<std::int64_t>(), mirror->get<std::int64_t>()};
}

std::string StoreVersions::ToText() const
{
    engine::OrderedJson json;
    json["file"] = file;
    json["mirror"] = mirror;
    return json.dump();
}
