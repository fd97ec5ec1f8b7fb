#pragma once
// The shipped settings file as text, and edits of its lines, for tests that
// give the app settings a user or a packager could have written.
#include <BuildInfo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

inline std::string ShippedSettingsText()
{
    std::ifstream in(WOODENFISH_ASSET_DIR "/settings.toml");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the first line "name = ..." with "name = value" (value as TOML text).
inline void SetSettingLine(std::string& text, const std::string& name, const std::string& value)
{
    const size_t line = text.find("\n" + name + " =");
    if (line == std::string::npos) {
        ADD_FAILURE() << "no setting line " << name;
        return;
    }
    text.replace(line + 1, text.find('\n', line + 1) - line - 1, name + " = " + value);
}

inline void RemoveSettingLine(std::string& text, const std::string& name)
{
    const size_t line = text.find("\n" + name + " =");
    if (line == std::string::npos) {
        ADD_FAILURE() << "no setting line " << name;
        return;
    }
    text.erase(line + 1, text.find('\n', line + 1) - line);
}
