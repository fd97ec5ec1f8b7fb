/*
 * Checks the two sizes of a sprite made from an SVG: the pixels it is rasterised at, which follow
 * the screen, and the size it reports for layout, which stays that of the drawing. Each test
 * writes its drawings into a temporary resources folder, sets a screen size and then loads,
 * because the scale is taken from the screen at the time of loading.
 */
#include "support/SceneFixture.h"
#include "support/TempFolder.h"

#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace engine;

class SpriteScale : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        Paths::SetResourcesPath(folder_.Path());
        std::filesystem::create_directories(folder_ / "Atlas/Test");
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(folder_ / "Atlas/Test/bar.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"><rect width="100" height="50" fill="#c90"/></svg>)";
    }
    void TearDown() override
    {
        SceneFixture::TearDown();
        // The screen size is shared by the whole process; without this, later tests would run on
        // the size the last test chose.
        Screen::Set(720, 1560, 96);
    }
    TempFolder folder_;
};

TEST_F(SpriteScale, DrawingsAreRasterisedAtTheScreensScaleAndKeepTheirDesignSize)
{
    // The scale here is 360 / 720 = 0.5, so the 100 by 50 drawing becomes a texture of 50 by 25.
    Screen::Set(360, 780, 96); // half the design canvas
    auto small = Resources::LoadSprite("Atlas/Test/bar");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->texture->Width(), 50);
    EXPECT_EQ(small->texture->Height(), 25);
    EXPECT_EQ(small->Size(), (Vector2{100, 50}));

    Screen::Set(1440, 3120, 96); // twice
    // The same path at scale 1440 / 720 = 2 must give 200 pixels, so the 50 pixel texture made
    // before cannot be handed out again.
    auto large = Resources::LoadSprite("Atlas/Test/bar");
    EXPECT_EQ(large->texture->Width(), 200);
    EXPECT_EQ(large->Size(), (Vector2{100, 50}));

    // The screen is still at twice the design size, which would give 200 pixels; the asked width
    // of 30 takes its place. The height of 0 leaves that side open.
    auto sized = Resources::LoadSprite("Atlas/Test/bar", 30, 0);
    EXPECT_NEAR(sized->texture->Width(), 30, 1) << "an asked-for pixel size wins (SDL_image rounds up)";
}

TEST_F(SpriteScale, DrawingsSizedByTheirViewBoxOrInEmKeepTheirDesignSize)
{
    // With no width or height, the size has to come from the viewBox: 80 by 40, rasterised at half
    // scale as 40 by 20.
    std::ofstream(folder_ / "Atlas/Test/boxed.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80 40"><rect width="80" height="40" fill="#c90"/></svg>)";
    std::ofstream(folder_ / "Atlas/Test/lettered.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4em" height="2em" viewBox="0 0 80 40"><rect width="80" height="40"/></svg>)";
    Screen::Set(360, 780, 96);
    auto boxed = Resources::LoadSprite("Atlas/Test/boxed");
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->texture->Width(), 40);
    EXPECT_EQ(boxed->texture->Height(), 20);
    EXPECT_EQ(boxed->Size(), (Vector2{80, 40}));

    auto lettered = Resources::LoadSprite("Atlas/Test/lettered");
    ASSERT_NE(lettered, nullptr);
    // How many pixels an em makes is up to the SVG reader, so the expected size is not written as
    // a number. Loading the file with 0 by 0 gives the drawing's own size, and the sprite is
    // measured against that.
    auto design = ImageFile::LoadSvg(folder_ / "Atlas/Test/lettered.svg", 0, 0);
    ASSERT_TRUE(design);
    EXPECT_EQ(lettered->texture->Width(), int(std::lround(design->Width() * 0.5f)));
    EXPECT_FLOAT_EQ(lettered->Size().x, float(design->Width()));
}
