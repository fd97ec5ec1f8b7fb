// The JSON inside the player record, and the versions value beside its
// mirror, on any text: members of the wrong kind keep their new-record values
// and are named; a record read and written once reads back unchanged.
#include "app/data/StoreVersions.h"
#include "app/data/UserData.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto versions = StoreVersions::Parse(text)) {
        auto again = StoreVersions::Parse(versions->ToText());
        if (!again || again->file != versions->file || again->mirror != versions->mirror)
            std::abort();
    }

    auto json = engine::OrderedJson::parse(text, nullptr, false);
    if (json.is_discarded())
        return 0;
    UserData record;
    std::vector<std::string> problems;
    if (!engine::JsonRecord::FromJson(json, record, problems))
        return 0;
    const engine::OrderedJson once = engine::JsonRecord::ToJson(record);
    UserData reread;
    problems.clear();
    if (!engine::JsonRecord::FromJson(once, reread, problems) || !problems.empty() ||
        engine::JsonRecord::ToJson(reread) != once)
        std::abort();
    return 0;
}
