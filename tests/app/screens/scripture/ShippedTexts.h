#pragma once
// The texts the app ships, for the tests that set them: the reader's pieces
// of every scripture, the screens' templates' texts, the tables' names and
// the sentences of the app's code.
#include "app/screens/scripture/ConfucianPanel.h"
#include "app/screens/scripture/TextPieces.h"

#include <BuildInfo.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace shipped_texts {

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void CollectTexts(const nlohmann::json& node, std::vector<std::string>& texts)
{
    if (node.is_object()) {
        if (node.value("type", "") == "Text" && node.contains("text") && node["text"].is_string() &&
            !node["text"].get<std::string>().empty())
            texts.push_back(node["text"]);
        for (const auto& item : node.items())
            CollectTexts(item.value(), texts);
    } else if (node.is_array()) {
        for (const auto& item : node)
            CollectTexts(item, texts);
    }
}

// The reader's pieces of every scripture and every text of the screens' templates.
inline std::vector<std::string> ShippedTexts()
{
    std::vector<std::string> texts;
    const std::filesystem::path assets = WOODENFISH_ASSET_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "install/Book"))
        for (std::string& piece : TextPieces::Cut(ReadFile(entry.path()), ConfucianPanel::MaxText))
            texts.push_back(std::move(piece));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "resources/Panel"))
        if (entry.path().extension() == ".json")
            CollectTexts(nlohmann::json::parse(ReadFile(entry.path()), nullptr, false), texts);
    return texts;
}

// The names in the tables (every cell of every row after the header).
inline std::vector<std::string> TableTexts()
{
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(WOODENFISH_ASSET_DIR) / "tables")) {
        std::istringstream rows(ReadFile(entry.path()));
        std::string row;
        std::getline(rows, row);
        while (std::getline(rows, row)) {
            std::istringstream cells(row);
            for (std::string cell; std::getline(cells, cell, ',');)
                texts.push_back(cell);
        }
    }
    return texts;
}

// The string literals of the app's code that hold more than ASCII: its tips and labels.
inline std::vector<std::string> CodeSentences()
{
    std::vector<std::string> texts;
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    const std::filesystem::path app = std::filesystem::path(WOODENFISH_ASSET_DIR) / "../app";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(app)) {
        const std::string code = ReadFile(entry.path());
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
            std::string text = (*it)[1];
            if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                texts.push_back(std::move(text));
        }
    }
    return texts;
}

} // namespace shipped_texts
