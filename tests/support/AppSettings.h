#pragma once
// The app's shipped settings (assets/settings.toml) for tests: loaded as they
// are, or read as text, edited line by line and loaded.
#include "engine/platform/Settings.h"

#include <BuildInfo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

class AppSettings {
public:
    static std::string ShippedFile() { return std::string(WOODENFISH_ASSET_DIR) + "/settings.toml"; }
    static std::string ShippedText()
    {
        std::ifstream file(ShippedFile());
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    // Sets the line "key = value" of a settings text; the key must be there.
    static void Set(std::string& settings, const std::string& key, const std::string& value)
    {
        size_t line = settings.find("\n" + key + " =");
        ASSERT_NE(line, std::string::npos) << key;
        size_t end = settings.find('\n', line + 1);
        settings.replace(line + 1, end - line - 1, key + " = " + value);
    }
    static void UseShipped()
    {
        std::string error;
        ASSERT_TRUE(engine::Settings::Load(ShippedFile(), error)) << error;
    }
    static void Use(const std::string& settings)
    {
        std::string error;
        ASSERT_TRUE(engine::Settings::LoadText(settings, error)) << error;
    }
};
