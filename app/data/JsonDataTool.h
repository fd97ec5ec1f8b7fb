#pragma once
// The enciphered JSON store. A record (an IData with a field list) is written
// as pretty-printed JSON, enciphered with DES-CBC and PKCS#7 and encoded as
// Base64 (GameTools::Encrypt), into a file in AppConstant::JsonDataPath() (UTF-8
// with a byte-order mark) and into the key-value store under the file name.
//
// The file is replaced atomically (temporary file, sync, rename), so a kill at
// any moment leaves the old record or the new one. A file that cannot be read,
// deciphered or parsed falls back to the mirror; when the mirror fails too, the
// file is moved aside with a suffix and a new record is started. Members the
// text lacks keep their new-record values; members that are no field are ignored.
#include "app/data/IData.h"
#include "engine/json/JsonRecord.h"

#include <string>
#include <type_traits>
#include <vector>

class JsonDataTool {
public:
    JsonDataTool() = default;

    // Stores `jsonData` in the file `_path` of the store's folder and in the mirror.
    template <class T>
    static void WriteJson(const std::string& _path, const T& jsonData)
    {
        static_assert(std::is_base_of_v<IData, T>, "stored records derive from IData");
        WriteText(_path, engine::JsonRecord::ToJson(jsonData).dump(4, ' ', false, engine::OrderedJson::error_handler_t::replace));
    }

    // The stored record, or a new one that has just been stored.
    template <class T>
    static T ReadJson(const std::string& _path)
    {
        static_assert(std::is_base_of_v<IData, T>, "stored records derive from IData");
        T record;
        Stored stored = ReadStored(_path);
        switch (stored.outcome) {
        case Outcome::Decoded: {
            std::vector<std::string> problems;
            engine::JsonRecord::FromJson(stored.json, record, problems);
            ReportProblems(_path, problems);
            // Rewrite a file that only the mirror could stand in for.
            if (stored.fromMirror)
                WriteJson(_path, record);
            break;
        }
        case Outcome::Missing:
        case Outcome::Unreadable:
            WriteJson(_path, record);
            break;
        case Outcome::Unavailable:
            break;
        }
        return record;
    }

    // The UTF-8 byte-order mark that starts a written file.
    static constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";

private:
    enum class Outcome {
        Decoded,     // json holds the stored object
        Missing,     // no file: start a new record
        Unreadable,  // neither the file nor the mirror decodes; the file was moved aside
        Unavailable, // the store cannot work (no cipher, no folder): touch nothing
    };
    struct Stored {
        Outcome outcome = Outcome::Unavailable;
        engine::OrderedJson json;
        bool fromMirror = false;
    };

    static void WriteText(const std::string& _path, const std::string& jsonText);
    static Stored ReadStored(const std::string& _path);
    static void ReportProblems(const std::string& _path, const std::vector<std::string>& problems);
};
