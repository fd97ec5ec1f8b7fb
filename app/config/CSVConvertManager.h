#pragma once
// Reads a table stored as comma-separated text from a text resource or, with
// `_isFilePath`, from a UTF-8 file: records keyed by the integer in the first
// column, in reading order. Values are taken as they are (not trimmed). A
// repeated id ends the reading with "the id is already exist!!": the rows read
// so far are the result. A column that does not convert is logged and its field
// keeps the record's own value; a row whose id is no integer or that has fewer
// columns than the record has fields is skipped with a logged error. Blank lines
// are no rows.
#include "app/config/CsvText.h"
#include "app/config/OrderedDictionary.h"
#include "app/config/TypeName.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

class CSVConvertManager {
public:
    template <engine::FieldRecord T>
    static OrderedDictionary<int, T> ReadCSVData(const std::string& _csvPath, bool _isFilePath)
    {
        OrderedDictionary<int, T> result;
        std::vector<std::string> lines = _isFilePath ? GetFileDataArr(_csvPath) : GetDataArr(_csvPath);
        for (std::size_t line = 1; line < lines.size(); ++line) {
            if (CsvText::IsBlank(lines[line]))
                continue;
            std::vector<std::string> columns = CsvText::SplitColumns(lines[line]);
            std::string failure;
            auto id = CsvText::ParseInt(columns[0], failure);
            if (!id) {
                engine::Log::Error("the first column is not an integer (" + failure + ") in line " +
                                   std::to_string(line) + " of " + _csvPath + ", the row is skipped");
                continue;
            }
            if (result.ContainsKey(*id)) {
                engine::Log::Error("the id is already exist!!");
                return result;
            }
            if (columns.size() < CsvText::FieldCount<T>()) {
                engine::Log::Error("line " + std::to_string(line) + " of " + _csvPath + " has fewer columns than " +
                                   TypeName<T>() + " has fields, the row is skipped");
                continue;
            }
            T record = T();
            std::size_t i = 0;
            engine::ForEachField(record, [&](std::string_view, auto& value) {
                const std::string& column = columns[i++];
                std::string ignored;
                if (!CsvText::Convert(column, value, CsvText::Texts::AsTheyAre, ignored))
                    engine::Log::Error(TypeName<T>() + "里的字段,行数" + std::to_string(line) + "对应不上值" + column +
                                       "路径为" + _csvPath);
            });
            result.Set(*id, std::move(record));
        }
        return result;
    }

private:
    // The resource text's lines at line feeds (a carriage return stays).
    static std::vector<std::string> GetDataArr(const std::string& _path);
    // The file's lines, without their line ends.
    static std::vector<std::string> GetFileDataArr(const std::string& _filePath);
};
