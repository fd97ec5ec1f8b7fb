// The player record's stored text on any bytes: the byte-order mark, Base64,
// DES-CBC with PKCS#7 and the JSON inside, as a start reads them. It may refuse
// the text, never misbehave; what reads is written back to the same record.
#include "app/core/GameTools.h"
#include "app/data/UserData.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/json/JsonRecord.h"
#include "engine/platform/Settings.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetEnabled(false);
    std::string error;
    engine::Settings::LoadText("[store]\nkey = \"hX7#qLm2\"\niv = \"Wd9$eR4t\"\n", error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    // Base64 that decodes encodes back to text that decodes to the same bytes.
    if (auto bytes = engine::Base64::Decode(text)) {
        auto again = engine::Base64::Decode(engine::Base64::Encode(*bytes));
        if (!again || *again != *bytes)
            std::abort();
    }

    const std::string plain = GameTools::Decrypt(std::string(text));
    auto json = engine::OrderedJson::parse(plain, nullptr, false);
    if (plain.empty() || json.is_discarded() || !json.is_object())
        return 0;
    UserData record;
    std::vector<std::string> problems;
    engine::JsonRecord::FromJson(json, record, problems);

    // What was read is stored as a text that reads back to the same record.
    const std::string written = engine::JsonRecord::ToJson(record).dump(4, ' ', false, engine::OrderedJson::error_handler_t::replace);
    const std::string stored = GameTools::Encrypt(written);
    if (stored.empty() || GameTools::Decrypt(stored) != written)
        std::abort();
    return 0;
}
