#pragma once
// Pictures of the screens for docs/screens. Tests that draw a screen also
// write it as PNG when WOODENFISH_SCREENSHOT_DIR names a folder (an absolute
// path: tests run in build/tests):
//   WOODENFISH_SCREENSHOT_DIR=$PWD/docs/screens ctest --test-dir build -R 'FirstScreen|Shot|SdkScreens'
//   WOODENFISH_SCREENSHOT_DIR=/tmp/main build/tests/woodenfish_tests --gtest_filter='MainPanelShot*'
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class Screenshots {
public:
    static constexpr const char* Variable = "WOODENFISH_SCREENSHOT_DIR";

    // The folder the pictures go to, made when missing; "" when none are asked for.
    static std::string Folder()
    {
        const char* folder = std::getenv(Variable);
        if (!folder || !*folder)
            return "";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        return folder;
    }
    static bool Asked() { return !Folder().empty(); }

    // Where the picture `file` goes: the pictures' folder when asked for, else
    // `otherwise` (a test's own folder, for a picture the test needs anyway).
    static std::string PathFor(const std::string& file, const std::string& otherwise)
    {
        std::string folder = Folder();
        return (folder.empty() ? otherwise : folder) + "/" + file;
    }

    // Writes `picture` as <name>.png when pictures are asked for.
    static void Save(const engine::Texture& picture, const std::string& name)
    {
        std::string folder = Folder();
        if (folder.empty())
            return;
        std::string path = folder + "/" + name + ".png";
        EXPECT_TRUE(engine::ImageFile::SavePng(picture, path)) << path;
    }
};
