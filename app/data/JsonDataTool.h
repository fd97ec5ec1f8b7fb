#pragma once
// The enciphered JSON store. A record (an IData with a field list) is written
// as pretty-printed JSON, enciphered with DES-CBC and PKCS#7 and encoded as
// Base64 (GameTools::Encrypt), into a file in AppConstant::JsonDataPath() (UTF-8
// with a byte-order mark) and into the key-value store under the file name.
//
// WriteJson replaces the file atomically (temporary file, sync, rename). The
// record writer's file thread swaps a new file in unsynced (FileSystem::
// ReplaceUnsynced) and its sync thread syncs it soon after: a kill at any
// moment leaves the old record or the new one, and the mirror, durable at its
// commit, covers a power cut in between. Beside the mirror, in the
// same transaction (WriteMirror, on a KeyValueConnection: durable at commit),
// StoreVersions says which copy is newer, so a write that reached only one
// copy is not undone by the next start. The merit history's rows that a
// snapshot carries commit in that transaction too, or fail with it.
//
// Reading takes the newest copy that reads: the file, or the mirror when the
// file is missing, does not read or is older. When neither reads, the most
// recently kept-aside file that reads with the current key wins (KeptAside);
// when nothing reads, the unreadable copy is kept aside and a new record is
// started. Members the text lacks keep their new-record values; members that
// are no field are ignored. A copy that deciphers but holds a member of the
// wrong kind or out of range, or a record that says it is unsound (a negative
// total), does not read: nothing is reset or clamped, the file is kept aside.
#include "app/data/IData.h"
#include "app/data/RecordSnapshot.h"
#include "engine/json/JsonRecord.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class KeyValueConnection;
}

class JsonDataTool {
public:
    // Which copies a write reached.
    enum class Written {
        Both,
        FileOnly,
        MirrorOnly,
        Neither, // nothing stored: the folder, the disk or the key-value store refused, or no cipher
    };
    // Where a read record came from.
    enum class Source {
        File,
        Mirror,
        KeptAside,   // a kept-aside file, restored into file and mirror
        New,         // nothing was stored yet: a new record
        Unreadable,  // copies exist but none reads: kept aside, a new record started
        Unavailable, // the store cannot work (no cipher, no folder): a new record, nothing touched
    };

    JsonDataTool() = default;

    // Why a stored JSON object is no record of the type read (empty: it is one).
    using Fits = std::function<std::string(const engine::OrderedJson&)>;

    // Stores `jsonData` in the file `_path` of the store's folder and in the
    // mirror, durably, before it returns.
    template <class T>
    static Written WriteJson(const std::string& _path, const T& jsonData)
    {
        static_assert(std::is_base_of_v<IData, T>, "stored records derive from IData");
        return WriteText(_path, TextOf(jsonData));
    }

    // The same write in parts, for a writer that does the waiting elsewhere.
    // The record as it would be stored, or none when the store cannot work
    // (no folder, no cipher: logged).
    template <class T>
    static std::optional<RecordSnapshot> Snapshot(const std::string& _path, const T& jsonData)
    {
        static_assert(std::is_base_of_v<IData, T>, "stored records derive from IData");
        return SnapshotOf(_path, TextOf(jsonData));
    }
    // The same snapshot unsealed: the record is copied now, serialised and
    // enciphered by RecordSnapshot::Seal on the thread that writes it.
    template <class T>
    static std::optional<RecordSnapshot> Unsealed(const std::string& _path, const T& jsonData)
    {
        static_assert(std::is_base_of_v<IData, T>, "stored records derive from IData");
        return UnsealedOf(_path, [record = jsonData] { return TextOf(record); });
    }
    // Replaces the record file with the snapshot's text, synced when `durable`
    // (FileSystem::WriteAtomic), else only written and renamed
    // (FileSystem::ReplaceUnsynced). A failure is logged.
    static bool WriteFile(const RecordSnapshot& snapshot, bool durable);
    // The same, for a thread that must not log: a failure's line is left in `failure`.
    static bool WriteFile(const RecordSnapshot& snapshot, bool durable, std::string& failure);
    // The mirror's write: the snapshot's text and, beside it, the versions
    // that say which copy is newer and the snapshot's history rows, in one
    // transaction. `fileWritten`: the file holds this snapshot durably.
    static bool WriteMirror(engine::KeyValueConnection& store, const RecordSnapshot& snapshot, bool fileWritten,
                            std::string& error);
    static Written Reached(bool fileWritten, bool mirrored);
    // The lines logged when the file or the mirror could not be written.
    static std::string FileFailure(const std::string& error);
    static std::string MirrorFailure(const std::string& error);

    // What reading a record found, beside the record.
    struct ReadResult {
        Source source = Source::Unavailable;
        std::string storedText;         // the stored copy's text once read (and rewritten): what the journal knows it by
        std::int64_t journalNumber = 0; // the highest line number of the record's journal (0: none)
    };

    // The stored record, or a new one that has just been stored. A journal
    // beside the record file (RecordJournal) lays its newer members over it.
    template <class T>
    static T ReadJson(const std::string& _path)
    {
        ReadResult ignored;
        return ReadJson<T>(_path, ignored);
    }

    template <class T>
    static T ReadJson(const std::string& _path, Source& source)
    {
        ReadResult result;
        T record = ReadJson<T>(_path, result);
        source = result.source;
        return record;
    }

    template <class T>
    static T ReadJson(const std::string& _path, ReadResult& result)
    {
        static_assert(std::is_base_of_v<IData, T>, "stored records derive from IData");
        T record;
        Stored stored = ReadStored(_path, FitsRecord<T>);
        result.source = stored.source;
        result.storedText = stored.text;
        switch (stored.source) {
        case Source::File:
        case Source::Mirror:
        case Source::KeptAside: {
            result.journalNumber = LayJournalOver(_path, stored.json, stored.text, FitsRecord<T>);
            std::vector<std::string> problems;
            engine::JsonRecord::FromJson(stored.json, record, problems);
            ReportProblems(_path, problems);
            // Bring both copies up to the record that was read.
            if (stored.rewrite)
                WriteText(_path, TextOf(record), &result.storedText);
            break;
        }
        case Source::New:
        case Source::Unreadable:
            result.journalNumber = JournalNumber(_path);
            WriteText(_path, TextOf(record), &result.storedText);
            break;
        case Source::Unavailable:
            break;
        }
        return record;
    }

    // The UTF-8 byte-order mark that starts a written file.
    static constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";

private:
    struct Stored {
        Source source = Source::Unavailable;
        engine::OrderedJson json;
        bool rewrite = false; // one copy lags behind the one read
        std::string text;     // the copy's stored text, without a byte-order mark
    };

    // Empty when `json` reads into a T member for member (missing members
    // allowed) and the record says it is sound, else why not: a copy that
    // deciphers but would be read with members reset is refused, not mended.
    template <class T>
    static std::string FitsRecord(const engine::OrderedJson& json)
    {
        T probe;
        std::vector<std::string> problems;
        engine::JsonRecord::FromJson(json, probe, problems);
        if (problems.empty()) {
            if constexpr (requires { probe.Unsound(); })
                return probe.Unsound();
            return {};
        }
        std::string list;
        for (const auto& problem : problems)
            list += (list.empty() ? "" : "; ") + problem;
        return list;
    }

    template <class T>
    static std::string TextOf(const T& jsonData)
    {
        return engine::JsonRecord::ToJson(jsonData).dump(4, ' ', false, engine::OrderedJson::error_handler_t::replace);
    }
    static std::optional<RecordSnapshot> SnapshotOf(const std::string& _path, const std::string& jsonText);
    static std::optional<RecordSnapshot> UnsealedOf(const std::string& _path, std::function<std::string()> jsonText);
    // `storedText`, when given, becomes the text stored once a copy took it.
    static Written WriteText(const std::string& _path, const std::string& jsonText, std::string* storedText = nullptr);
    // Lays the members of the record's journal that are newer than the copy
    // whose text is `text` over its `json`, when the result still fits;
    // answers the journal's highest line number.
    static std::int64_t LayJournalOver(const std::string& _path, engine::OrderedJson& json, const std::string& text,
                                       const Fits& fits);
    static std::int64_t JournalNumber(const std::string& _path);
    static Stored ReadStored(const std::string& _path, const Fits& fits);
    static void ReportProblems(const std::string& _path, const std::vector<std::string>& problems);
};
