#pragma once
// Reads a table stored as comma-separated text from the app's text resources
// ("Configs/Sound" finds Configs/Sound.csv or .txt under the resources root):
// records keyed by the integer in the first column, in reading order. Values
// are trimmed. A row whose id is already there is skipped with a logged error;
// a column that does not convert is logged and its field keeps the record's
// own value; a row whose id is no integer or that has fewer columns than the
// record has fields is skipped with a logged error. Blank lines are no rows.
#include "app/config/CsvText.h"
#include "app/config/OrderedDictionary.h"
#include "app/config/TypeName.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

class CsvDataTools {
public:
    template <engine::FieldRecord T>
    static OrderedDictionary<int, T> ReadCsvData(const std::string& _path)
    {
        OrderedDictionary<int, T> result;
        for (const auto& row : ReadCsvToDic(_path)) {
            const int id = row.first;
            const std::vector<std::string>& columns = row.second;
            if (columns.size() < CsvText::FieldCount<T>()) {
                engine::Log::Error("the row " + std::to_string(id) + " of " + _path + " has fewer columns than " +
                                   TypeName<T>() + " has fields, the row is skipped");
                continue;
            }
            T record = T();
            std::size_t i = 0;
            engine::ForEachField(record, [&](std::string_view name, auto& value) {
                const std::string& column = columns[i++];
                std::string failure;
                if (!CsvText::Convert(column, value, CsvText::Texts::Trimmed, failure))
                    engine::Log::Error("报错信息: " + failure + "  --》 \r\n  " + TypeName<T>() + "  里的字段 ：" +
                                       std::string(name) + "类型  对应不上值 " + column + "路径" + _path);
            });
            result.Set(id, std::move(record));
        }
        return result;
    }

private:
    // Id → the row's columns, for every readable row after the header.
    static OrderedDictionary<int, std::vector<std::string>> ReadCsvToDic(const std::string& path);
    // The resource text's lines; none with a logged error when it is missing.
    static std::vector<std::string> GetDataArrayByPath(const std::string& path);
};
