#include "app/data/JsonDataTool.h"

#include "app/core/AppConstant.h"
#include "app/core/GameTools.h"
#include "app/core/StoreCipher.h"
#include "app/data/HistoryTable.h"
#include "app/data/KeptAside.h"
#include "app/data/RecordJournal.h"
#include "app/data/StoreVersions.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNesting.h"
#include "engine/platform/Paths.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/KeyValueConnection.h"
#include "engine/storage/KeyValueStore.h"

#include <optional>
#include <string_view>

namespace {

using engine::FileSystem;
using engine::KeyValueStore;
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

// The JSON object held by a stored text that fits the record, or empty with
// the reason; `refused` is set when the text is a JSON object of ours (it
// deciphers under this key) whose content is refused: too deep, a member of
// the wrong kind, an unsound record. Such a copy is kept, not overwritten.
std::optional<engine::OrderedJson> Decode(std::string_view text, const JsonDataTool::Fits& fits, std::string& reason,
                                          bool* refused = nullptr)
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
    auto refuse = [&](std::string why) {
        reason = std::move(why);
        if (refused)
            *refused = true;
        return std::nullopt;
    };
    if (!engine::JsonNesting::Within(plain))
        return refuse("the deciphered text nests deeper than " + std::to_string(engine::JsonNesting::MostLevels) + " levels");
    auto json = engine::OrderedJson::parse(plain, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        reason = "the deciphered text is no JSON object";
        return std::nullopt;
    }
    if (std::string why = fits(json); !why.empty())
        return refuse(why);
    return json;
}

// One stored copy of the record as found.
struct Copy {
    bool exists = false;                    // a file, or a non-empty mirror value
    std::optional<engine::OrderedJson> json; // set when it reads
    std::string text;                        // the stored Base64 text, without a byte-order mark
    bool refused = false;                    // it deciphers, but what it holds is refused
};

Copy ReadFileCopy(const std::string& fullPath, const std::string& _path, const JsonDataTool::Fits& fits)
{
    Copy copy;
    if (!FileSystem::Exists(fullPath))
        return copy;
    copy.exists = true;
    std::string error, reason;
    if (auto text = FileSystem::ReadAll(fullPath, error)) {
        copy.json = Decode(*text, fits, reason, &copy.refused);
        const std::string_view bom = JsonDataTool::ByteOrderMark;
        copy.text = text->starts_with(bom) ? text->substr(bom.size()) : *text;
        if (!copy.json)
            Log::Warning("the stored record does not decode (" + reason + "), parsing the key-value store's value " + fullPath);
    } else {
        Log::Info(error + ", parsing the key-value store's value\n" + KeyValueStore::GetString(_path));
    }
    return copy;
}

Copy ReadMirrorCopy(const std::string& _path, const JsonDataTool::Fits& fits)
{
    Copy copy;
    copy.text = KeyValueStore::GetString(_path);
    copy.exists = !copy.text.empty();
    std::string reason;
    if (copy.exists)
        copy.json = Decode(copy.text, fits, reason, &copy.refused);
    if (copy.refused)
        Log::Warning("the key-value store's record does not read (" + reason + ") " + _path);
    return copy;
}

// The newest kept-aside file that reads with the current key, and its path.
std::optional<engine::OrderedJson> ReadKeptAside(const std::string& fullPath, const JsonDataTool::Fits& fits,
                                                 std::string& found)
{
    for (const std::string& aside : KeptAside::List(fullPath)) {
        std::string error, reason;
        auto text = FileSystem::ReadAll(aside, error);
        if (auto json = text ? Decode(*text, fits, reason) : std::nullopt) {
            found = aside;
            return json;
        }
    }
    return std::nullopt;
}

// Keeps the copies that do not read out of the way of a new or restored record:
// the file by renaming it, a mirror with no file by writing its text beside the
// record. False when a copy could not be kept, so nothing may overwrite it.
bool KeepUnreadable(const std::string& fullPath, const Copy& file, const Copy& mirror)
{
    std::string error;
    std::optional<std::string> aside;
    if (file.exists) {
        aside = KeptAside::MoveAside(fullPath, error);
    } else if (mirror.exists) {
        if (FileSystem::CreateDirectories(AppConstant::JsonDataPath(), error))
            aside = KeptAside::Keep(fullPath, mirror.text, error);
    } else {
        return true;
    }
    if (!aside) {
        Log::Error("the stored record does not decode and cannot be kept aside, so it is left as it is: " + error);
        return false;
    }
    Log::Error("the stored record and its mirror do not decode, the unreadable copy is kept as " + *aside);
    return true;
}

// A copy of ours that deciphers but was refused would be overwritten by the
// copy that reads: it is kept aside first (the file renamed, the mirror's text
// written beside the record), so a record with a wrong member is never lost.
void KeepRefused(const std::string& fullPath, const Copy& copy, bool isFile)
{
    if (!copy.refused)
        return;
    std::string error;
    const std::optional<std::string> aside =
        isFile ? KeptAside::MoveAside(fullPath, error) : KeptAside::Keep(fullPath, copy.text, error);
    if (aside)
        Log::Warning(std::string(isFile ? "the record file" : "the key-value store's record") + " does not read and is kept as " + *aside);
    else
        Log::Error("a stored record that does not read cannot be kept aside: " + error);
}

} // namespace

std::optional<RecordSnapshot> JsonDataTool::SnapshotOf(const std::string& _path, const std::string& jsonText)
{
    std::optional<RecordSnapshot> snapshot = UnsealedOf(_path, [&jsonText] { return jsonText; });
    if (snapshot)
        snapshot->Seal();
    return snapshot;
}

std::optional<RecordSnapshot> JsonDataTool::UnsealedOf(const std::string& _path, std::function<std::string()> jsonText)
{
    // A usable store has a cipher; the snapshot keeps a copy of it, for the thread that seals it.
    if (!StoreUsable())
        return std::nullopt;
    RecordSnapshot snapshot;
    snapshot.key = _path;
    snapshot.folderPath = AppConstant::JsonDataPath();
    snapshot.filePath = AppConstant::JsonDataPath() + _path;
    snapshot.databasePath = KeyValueStore::DatabasePath();
    snapshot.seal = [jsonText = std::move(jsonText), cipher = *StoreCipher::Current()] {
        return GameTools::EncryptWith(cipher, jsonText());
    };
    return snapshot;
}

bool JsonDataTool::WriteFile(const RecordSnapshot& snapshot, bool durable, std::string& failure)
{
    std::string error;
    if (!FileSystem::CreateDirectories(snapshot.folderPath, error)) {
        failure = "the record folder cannot be created " + error;
        return false;
    }
    // The journal learns of the record before the file holds it: a kill in
    // between leaves a record line of a text that is not stored, which is
    // never taken for the stored one.
    if (snapshot.journalLine &&
        !RecordJournal::AppendTo(snapshot.journalPath, snapshot.journalLine(snapshot.digest), error)) {
        failure = "the record's journal cannot be written " + error;
        return false;
    }
    const std::string bytes = ByteOrderMark + snapshot.cipherText;
    if (durable ? FileSystem::WriteAtomic(snapshot.filePath, bytes, error)
                : FileSystem::ReplaceUnsynced(snapshot.filePath, bytes, error))
        return true;
    failure = FileFailure(error);
    return false;
}

bool JsonDataTool::WriteFile(const RecordSnapshot& snapshot, bool durable)
{
    std::string failure;
    if (WriteFile(snapshot, durable, failure))
        return true;
    Log::Error(failure);
    return false;
}

bool JsonDataTool::WriteMirror(engine::KeyValueConnection& store, const RecordSnapshot& snapshot, bool fileWritten,
                               std::string& error)
{
    return store.Transact(snapshot.databasePath, [&](engine::KeyValueConnection::Transaction& values) {
        const std::string versionsKey = StoreVersions::KeyFor(snapshot.key);
        const StoreVersions before = StoreVersions::Parse(values.Get(versionsKey).value_or("")).value_or(StoreVersions{});
        values.Set(snapshot.key, snapshot.cipherText);
        values.Set(versionsKey, before.After(fileWritten).ToText());
        values.Run(HistoryTable::Writes(snapshot.days));
    }, error);
}

std::string JsonDataTool::FileFailure(const std::string& error) { return "the record file cannot be written " + error; }

std::string JsonDataTool::MirrorFailure(const std::string& error)
{
    return "the record mirror cannot be written: " + error;
}

JsonDataTool::Written JsonDataTool::WriteText(const std::string& _path, const std::string& jsonText,
                                              std::string* storedText)
{
    const std::optional<RecordSnapshot> snapshot = SnapshotOf(_path, jsonText);
    if (!snapshot)
        return Written::Neither;
    // The mirror is updated even when the file failed: then it holds the newer
    // copy, and its versions, committed with it, say so.
    const bool fileWritten = WriteFile(*snapshot, true);
    engine::KeyValueConnection store;
    std::string error;
    const bool mirrored = WriteMirror(store, *snapshot, fileWritten, error);
    if (!mirrored)
        Log::Error(MirrorFailure(error));
    if (storedText && (fileWritten || mirrored))
        *storedText = snapshot->cipherText;
    return Reached(fileWritten, mirrored);
}

std::int64_t JsonDataTool::LayJournalOver(const std::string& _path, engine::OrderedJson& json, const std::string& text,
                                          const Fits& fits)
{
    const RecordJournal::Reading reading =
        RecordJournal::Read(RecordJournal::PathFor(AppConstant::JsonDataPath() + _path), text, *StoreCipher::Current());
    if (reading.unreadable > 0)
        Log::Warning("the record's journal has " + std::to_string(reading.unreadable) +
                     " lines that do not read; they are left out " + _path);
    if (!reading.members)
        return reading.lastNumber;
    engine::OrderedJson laid = json;
    for (const auto& [name, value] : reading.members->items())
        laid[name] = value;
    if (std::string why = fits(laid); !why.empty()) {
        Log::Warning("the record's journal does not fit the record (" + why + "); the record is read without it " + _path);
        return reading.lastNumber;
    }
    json = std::move(laid);
    return reading.lastNumber;
}

std::int64_t JsonDataTool::JournalNumber(const std::string& _path)
{
    const std::string path = RecordJournal::PathFor(AppConstant::JsonDataPath() + _path);
    return RecordJournal::Read(path, "", *StoreCipher::Current()).lastNumber;
}

JsonDataTool::Written JsonDataTool::Reached(bool fileWritten, bool mirrored)
{
    if (fileWritten)
        return mirrored ? Written::Both : Written::FileOnly;
    return mirrored ? Written::MirrorOnly : Written::Neither;
}

JsonDataTool::Stored JsonDataTool::ReadStored(const std::string& _path, const Fits& fits)
{
    Stored stored;
    if (!StoreUsable())
        return stored;

    const std::string fullPath = AppConstant::JsonDataPath() + _path;
    const std::optional<StoreVersions> versions = StoreVersions::Read(_path);
    Copy file = ReadFileCopy(fullPath, _path, fits);
    Copy mirror = ReadMirrorCopy(_path, fits);
    auto take = [&](Source source, engine::OrderedJson json, bool rewrite, std::string text) {
        stored.source = source;
        stored.text = std::move(text);
        stored.json = std::move(json);
        stored.rewrite = rewrite;
        return stored;
    };

    // Without versions (a folder from before them) the file wins whenever it reads.
    const bool mirrorNewer = mirror.json && versions && versions->MirrorIsNewer();
    if (file.json && !mirrorNewer) {
        KeepRefused(fullPath, mirror, false);
        return take(Source::File, std::move(*file.json), mirror.text != file.text, file.text);
    }
    if (mirror.json) {
        KeepRefused(fullPath, file, true);
        Log::Warning(file.json ? "the key-value store holds a newer record than the file, the stored record was read from the key-value store " + _path
                               : "the stored record was read from the key-value store " + _path);
        return take(Source::Mirror, std::move(*mirror.json), true, mirror.text);
    }

    std::string aside;
    if (auto json = ReadKeptAside(fullPath, fits, aside)) {
        if (!KeepUnreadable(fullPath, file, Copy{}))
            return stored;
        Log::Warning("neither the record file nor the key-value store reads, the stored record was restored from " + aside);
        return take(Source::KeptAside, std::move(*json), true, "");
    }
    if (!file.exists && !mirror.exists) {
        stored.source = Source::New;
        return stored;
    }
    stored.source = KeepUnreadable(fullPath, file, mirror) ? Source::Unreadable : Source::Unavailable;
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
