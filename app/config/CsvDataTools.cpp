/*
 * Turns a text resource into rows keyed by id: the file is found and read, split into lines, and
 * each line split into columns whose first is parsed as the key. Problems are logged rather than
 * returned, so a missing file and a file without usable rows both give an empty table.
 */
#include "app/config/CsvDataTools.h"

#include "engine/resources/Resources.h"
#include "engine/storage/FileSystem.h"

std::vector<std::string> CsvDataTools::GetDataArrayByPath(const std::string& path)
{
    std::string file = engine::Resources::ResolveFile(path, {".csv", ".txt", ".bytes", ""});
    std::string error;
    auto text = file.empty() ? std::nullopt : engine::FileSystem::ReadAll(file, error);
    if (!text) {
        engine::Log::Error("the csv resource is missing " + path + (error.empty() ? "" : ": " + error));
        return {};
    }
    return CsvText::SplitLines(*text);
}

OrderedDictionary<int, std::vector<std::string>> CsvDataTools::ReadCsvToDic(const std::string& path)
{
    OrderedDictionary<int, std::vector<std::string>> rows;
    std::vector<std::string> lines = GetDataArrayByPath(path);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        if (CsvText::IsBlank(lines[line]))
            continue;
        std::vector<std::string> columns = CsvText::SplitColumns(lines[line]);
        std::string failure;
        auto id = CsvText::ParseInt(CsvText::Trim(columns[0]), failure);
        if (!id) {
            engine::Log::Error("the first column is not an integer (" + failure + ") in line " + std::to_string(line) +
                               " of " + path + ", the row is skipped");
            continue;
        }
        if (!rows.Add(*id, std::move(columns)))
            engine::Log::Error("表 " + path + "第一列数据（ID）重复");
    }
    return rows;
}
