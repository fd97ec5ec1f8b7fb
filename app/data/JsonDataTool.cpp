#include "app/data/JsonDataTool.h"

#include "app/core/AppConstant.h"
#include "app/core/GameTools.h"
#include "app/core/StoreCipher.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Clock.h"

#include <optional>
#include <string_view>

namespace {

using engine::FileSystem;
using engine::Log;

// The store needs a folder and a cipher; without them it must not touch any
// stored copy (they may be perfectly good under the right settings).
bool StoreUsable()
{
    if (engine::Paths::PersistentDataPath().empty()) {
        Log::Error("the persistent data path is not set, the record is not stored");
        return false;
    }
    return StoreCipher::Current() != nullptr;
}

// The JSON object held by a stored text, or empty with the reason.
std::optional<engine::OrderedJson> Decode(std::string_view text, std::string& reason)
{
    const std::string_view bom = JsonDataTool::ByteOrderMark;
    if (text.starts_with(bom))
        text.remove_prefix(bom.size());
    if (text.empty()) {
        reason = "the text is empty";
        return std::nullopt;
    }
    const std::string plain = GameTools::Decrypt(std::string(text));
    if (plain.empty()) {
        reason = "the text does not decipher";
        return std::nullopt;
    }
    auto json = engine::OrderedJson::parse(plain, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        reason = "the deciphered text is no JSON object";
        return std::nullopt;
    }
    return json;
}

// Keeps an unreadable file under a new name beside it, so nothing is destroyed.
bool MoveAside(const std::string& fullPath)
{
    std::string aside = fullPath + ".unreadable-" + std::to_string(engine::Clock::NowUnixSeconds());
    for (int n = 2; FileSystem::Exists(aside); ++n)
        aside = fullPath + ".unreadable-" + std::to_string(engine::Clock::NowUnixSeconds()) + "-" + std::to_string(n);
    std::string error;
    if (!FileSystem::Rename(fullPath, aside, error)) {
        Log::Error("the stored record and its mirror do not decode and the file cannot be kept: " + error);
        return false;
    }
    Log::Error("the stored record and its mirror do not decode, a new record is started and the file is kept as " + aside);
    return true;
}

} // namespace

void JsonDataTool::WriteText(const std::string& _path, const std::string& jsonText)
{
    if (!StoreUsable())
        return;
    const std::string cipherText = GameTools::Encrypt(jsonText);
    if (cipherText.empty())
        return; // the cipher logged why; an unenciphered or empty text is never stored

    const std::string folder = AppConstant::JsonDataPath();
    std::string error;
    if (!FileSystem::CreateDirectories(folder, error))
        Log::Error("the record folder cannot be created " + error);
    else if (!FileSystem::WriteAtomic(folder + _path, ByteOrderMark + cipherText, error))
        Log::Error("the record file cannot be written " + error);
    // The mirror is updated even when the file failed: then it holds the newer copy.
    engine::KeyValueStore::SetString(_path, cipherText);
}

JsonDataTool::Stored JsonDataTool::ReadStored(const std::string& _path)
{
    Stored stored;
    if (!StoreUsable())
        return stored;

    const std::string fullPath = AppConstant::JsonDataPath() + _path;
    if (!FileSystem::Exists(fullPath)) {
        stored.outcome = Outcome::Missing;
        return stored;
    }

    std::string error, reason;
    if (auto text = FileSystem::ReadAll(fullPath, error)) {
        if (auto json = Decode(*text, reason)) {
            stored.outcome = Outcome::Decoded;
            stored.json = std::move(*json);
            return stored;
        }
        Log::Warning("the stored record does not decode (" + reason + "), parsing the key-value store's value " + fullPath);
    } else {
        const std::string mirror = engine::KeyValueStore::GetString(_path);
        Log::Info(error + ", parsing the key-value store's value\n" + mirror);
    }

    if (auto json = Decode(engine::KeyValueStore::GetString(_path), reason)) {
        Log::Warning("the stored record was read from the key-value store " + _path);
        stored.outcome = Outcome::Decoded;
        stored.json = std::move(*json);
        stored.fromMirror = true;
        return stored;
    }
    // A file that cannot be kept aside is not overwritten by a new record here.
    stored.outcome = MoveAside(fullPath) ? Outcome::Unreadable : Outcome::Unavailable;
    return stored;
}

void JsonDataTool::ReportProblems(const std::string& _path, const std::vector<std::string>& problems)
{
    if (problems.empty())
        return;
    std::string list;
    for (const auto& problem : problems)
        list += (list.empty() ? "" : "; ") + problem;
    Log::Warning("the stored record has members that keep their new-record values (" + list + ") " + _path);
}
