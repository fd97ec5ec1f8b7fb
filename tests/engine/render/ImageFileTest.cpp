/*
 * Checks that pictures on disk or in memory become textures of the right size and pixels, and that
 * a failed load or save gives an empty answer and a logged error. The fixture supplies a scratch
 * folder and a log listener that gathers error messages into one string. Tests put a file in that
 * folder or name one that is not there, call the loader or saver, then look at the returned
 * texture or search the gathered text.
 */
#include "engine/render/ImageFile.h"

#include "support/RenderTestPixels.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ImageFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("render-images-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The listener writes to errors through this, so it must be removed before the fixture is
        // destroyed.
        listener = Log::AddListener([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error)
                errors += message + "\n";
        });
    }
    void TearDown() override
    {
        Log::RemoveListener(listener);
        fs::remove_all(dir);
    }
    std::string Write(const std::string& name, const std::string& content)
    {
        std::string path = (dir / name).string();
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before its path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    fs::path dir;
    std::string errors;
    int listener = 0;
};

// A red 40 x 20 drawing: left half red, right half transparent.
const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
<rect x="0" y="0" width="20" height="20" fill="#ff0000"/></svg>)";

TEST_F(ImageFileTest, SvgIsRasterisedAtTheRequestedSize)
{
    std::string path = Write("shape.svg", kSvg);
    // A side of 0 follows from the other by the 2:1 shape: {80, 0} gives 80 * 20 / 40 = 40, {0,
    // 10} gives 20, and two zeros give the drawing's own 40 x 20.
    struct Case { int w, h, expectW, expectH; } cases[] = {
        {0, 0, 40, 20}, {80, 0, 80, 40}, {0, 10, 20, 10}, {120, 60, 120, 60},
    };
    for (const Case& c : cases) {
        auto texture = ImageFile::LoadSvg(path, c.w, c.h);
        ASSERT_TRUE(texture) << c.w << "x" << c.h;
        EXPECT_EQ(texture->Width(), c.expectW);
        EXPECT_EQ(texture->Height(), c.expectH);
        // The samples sit at a quarter and three quarters of the width, clear of the smoothed edge
        // in the middle: at 80 x 40 they are x 20 and x 60.
        EXPECT_TRUE(PixelAt(*texture, c.expectW / 4, c.expectH / 2).Near({255, 0, 0, 255}))
            << PixelAt(*texture, c.expectW / 4, c.expectH / 2);
        EXPECT_EQ(PixelAt(*texture, c.expectW * 3 / 4, c.expectH / 2).a, 0);
    }
}

TEST_F(ImageFileTest, SvgFromMemoryIsRecognisedByContent)
{
    std::string svg = kSvg;
    // The name has no extension, so the format can only come from the bytes. Height 40 doubles the
    // drawing, hence the width of 80.
    auto texture = ImageFile::LoadFromMemory(svg.data(), svg.size(), "Atlas/shape", 0, 40);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 80);
    EXPECT_EQ(texture->Name(), "Atlas/shape");
}

TEST_F(ImageFileTest, PngRoundTripKeepsEveryPixel)
{
    auto texture = Texture::Create(3, 2, "pattern");
    SDL_Surface* s = texture->Surface();
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 3; ++x) {
            auto* p = static_cast<std::uint8_t*>(s->pixels) + row * s->pitch + x * 4;
            // No two pixels are alike and none is opaque: red is 0, 100, 200 and alpha 60, 120,
            // 180 along a row, green 0 or 200 by row. Swapped channels, swapped rows or lost alpha
            // would all show.
            p[0] = std::uint8_t(x * 100), p[1] = std::uint8_t(row * 200), p[2] = 7, p[3] = std::uint8_t(60 + x * 60);
        }
    std::string path = (dir / "pattern.png").string();
    ASSERT_TRUE(ImageFile::SavePng(*texture, path));
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    auto loaded = ImageFile::Load(path);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->Width(), 3);
    ASSERT_EQ(loaded->Height(), 2);
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 3; ++x)
            EXPECT_TRUE(PixelAt(*loaded, x, row).Near(PixelAt(*texture, x, row), 0)) << x << "," << row;
}

TEST_F(ImageFileTest, FailuresAnswerEmptyAndNameTheFile)
{
    std::string missing = (dir / "missing.png").string();
    EXPECT_EQ(ImageFile::Load(missing), nullptr);
    // The errors pile up over the whole test, so each step looks for a name that no other step
    // uses.
    EXPECT_NE(errors.find(missing), std::string::npos) << errors;

    std::string broken = Write("broken.svg", "<svg this is not");
    EXPECT_EQ(ImageFile::LoadSvg(broken, 10, 10), nullptr);
    EXPECT_NE(errors.find(broken), std::string::npos) << errors;

    std::string garbage = "not a picture at all";
    EXPECT_EQ(ImageFile::LoadFromMemory(garbage.data(), garbage.size(), "Panel/garbage"), nullptr);
    EXPECT_NE(errors.find("Panel/garbage"), std::string::npos) << errors;

    auto texture = Texture::Create(2, 2);
    // The parent folder does not exist, so the file cannot be opened for writing.
    std::string unwritable = (dir / "no-such-folder" / "shot.png").string();
    EXPECT_FALSE(ImageFile::SavePng(*texture, unwritable));
    EXPECT_NE(errors.find(unwritable), std::string::npos) << errors;
}

} // namespace
