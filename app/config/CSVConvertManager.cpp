/*
 * Loads the text for ReadCSVData and cuts it into lines, from a resource or from a plain file.
 * Either way a failed load is logged and gives no lines, so the resulting table is empty.
 */
#include "app/config/CSVConvertManager.h"

#include "engine/resources/Resources.h"
#include "engine/storage/FileSystem.h"

std::vector<std::string> CSVConvertManager::GetDataArr(const std::string& _path)
{
    std::string file = engine::Resources::ResolveFile(_path, {".csv", ".txt", ".bytes", ""});
    std::string error;
    auto text = file.empty() ? std::nullopt : engine::FileSystem::ReadAll(file, error);
    if (!text) {
        engine::Log::Error("the csv resource is missing " + _path + (error.empty() ? "" : ": " + error));
        return {};
    }
    return CsvText::SplitLines(*text);
}

std::vector<std::string> CSVConvertManager::GetFileDataArr(const std::string& _filePath)
{
    std::string error;
    auto text = engine::FileSystem::ReadAll(_filePath, error);
    if (!text) {
        engine::Log::Error("the csv file cannot be read " + _filePath + ": " + error);
        return {};
    }
    std::vector<std::string> lines = CsvText::SplitLines(*text);
    // Columns are not trimmed later, so a carriage return left here would end up in the row's last
    // value.
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    return lines;
}
