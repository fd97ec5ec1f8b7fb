// The README's table of keys against the keys the program acts on: those the
// screens read from the input (found in the sources) and those the window
// handles itself. A key added without its row, or a row left for a key no
// longer read, fails here.
#include "support/TempFolder.h"

#include <BuildInfo.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

const std::filesystem::path Source = std::filesystem::path(WOODENFISH_ASSET_DIR).parent_path();

// How the README names each key of engine::Key that the screens may read.
const std::map<std::string, std::string> ReadmeNames = {
    {"Space", "Space"}, {"Enter", "Enter"}, {"Escape", "Escape"}, {"Backspace", "Backspace"},
    {"Left", "Left"},   {"Right", "Right"}, {"Up", "Up"},         {"Down", "Down"},
    {"Undo", "Ctrl+Z"}, {"F1", "F1"},       {"F2", "F2"},         {"F3", "F3"},
    {"F4", "F4"},       {"F5", "F5"},       {"F6", "F6"},         {"F7", "F7"},
    {"F8", "F8"},       {"F9", "F9"},       {"F10", "F10"},       {"F11", "F11"},
    {"F12", "F12"},
};

// Keys the window acts on before any screen sees them (engine/app/WindowEvents.cpp).
const std::set<std::string> WindowKeys = {"F11", "Ctrl+Q"};

std::set<std::string> KeysTheScreensRead()
{
    const std::regex keyRead(R"(GetKeyDown\(\s*(?:engine::)?Key::(\w+)\s*\))");
    const std::regex letterRead(R"(GetLetterDown\(\s*'(\w)'\s*\))");
    std::set<std::string> keys;
    for (const char* folder : {"app", "engine"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Source / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h")
                continue;
            const std::string text = ReadFileBytes(entry.path().string());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), keyRead); it != std::sregex_iterator(); ++it) {
                auto name = ReadmeNames.find((*it)[1]);
                keys.insert(name == ReadmeNames.end() ? "unnamed key " + (*it)[1].str() : name->second);
            }
            for (auto it = std::sregex_iterator(text.begin(), text.end(), letterRead); it != std::sregex_iterator(); ++it)
                keys.insert(std::string(1, char(std::toupper(static_cast<unsigned char>((*it)[1].str()[0])))));
        }
    return keys;
}

// The first column of the README's "| key | does |" table, split at ", ".
std::set<std::string> KeysTheReadmeLists()
{
    const std::string text = ReadFileBytes((Source / "README.md").string());
    const size_t table = text.find("| key | does |");
    std::set<std::string> keys;
    if (table == std::string::npos)
        return keys;
    const std::regex row(R"(^\| ([^|]+?) \|)");
    size_t at = text.find('\n', text.find('\n', table) + 1) + 1;   // past the header and its rule
    for (size_t end; at < text.size() && text[at] == '|'; at = end + 1) {
        end = text.find('\n', at);
        std::smatch match;
        const std::string line = text.substr(at, end - at);
        if (!std::regex_search(line, match, row))
            continue;
        const std::string names = match[1];
        for (size_t from = 0, comma;; from = comma + 2) {
            comma = names.find(", ", from);
            keys.insert(names.substr(from, comma - from));
            if (comma == std::string::npos)
                break;
        }
    }
    return keys;
}

// The KEYS section the manual page tool writes: each key in bold, "\fBH\fR".
std::set<std::string> KeysTheManualPageLists()
{
    const std::string text = ReadFileBytes((Source / "tools/man_page/ManPage.cpp").string());
    const size_t from = text.find(".SH KEYS"), to = text.find(".SH", from + 1);
    std::set<std::string> keys;
    if (from == std::string::npos)
        return keys;
    const std::string section = text.substr(from, to - from);
    const std::regex bold(R"(\\\\fB([^\\]+)\\\\fR)");
    for (auto it = std::sregex_iterator(section.begin(), section.end(), bold); it != std::sregex_iterator(); ++it)
        keys.insert((*it)[1]);
    return keys;
}

TEST(ReadmeKeys, ListEveryKeyTheProgramActsOnAndNoOther)
{
    std::set<std::string> acted = KeysTheScreensRead();
    EXPECT_GE(acted.size(), 5u) << "the scan finds the screens' keys";
    acted.insert(WindowKeys.begin(), WindowKeys.end());
    EXPECT_EQ(KeysTheReadmeLists(), acted) << "README.md";
    EXPECT_EQ(KeysTheManualPageLists(), acted) << "the manual page";
}

} // namespace
