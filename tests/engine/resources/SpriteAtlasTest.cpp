/*
 * Loads a folder of pictures as a sprite atlas and looks the sprites up by file name without its
 * extension. Each test gets a fresh temporary resources folder holding two small pictures, and
 * atlas paths are given relative to it.
 */
#include "engine/platform/Paths.h"

#include "support/SceneFixture.h"
#include "support/TempFolder.h"

#include "engine/render/ImageFile.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

class SpriteAtlasTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        Paths::SetResourcesPath(folder.Path());
        std::filesystem::create_directories(folder / "Atlas/Fish");
        // The two pictures differ in size, 4 by 2 and 3 by 3, so that the size of a sprite tells
        // which file it came from.
        ASSERT_TRUE(ImageFile::SavePng(*Texture::Create(4, 2), folder / "Atlas/Fish/fish_1.png"));
        ASSERT_TRUE(ImageFile::SavePng(*Texture::Create(3, 3), folder / "Atlas/Fish/fish_2.png"));
    }
    void TearDown() override
    {
        SceneFixture::TearDown();
    }
    TempFolder folder;
};

TEST_F(SpriteAtlasTest, SpritesAreFoundByFileName)
{
    auto atlas = SpriteAtlas::Load("Atlas/Fish");
    ASSERT_NE(atlas, nullptr);
    // The atlas takes the last part of its path as its name.
    EXPECT_EQ(atlas->Name(), "Fish");
    EXPECT_EQ(atlas->SpriteCount(), 2);
    auto sprite = atlas->GetSprite("fish_2");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Size(), (Vector2{3, 3}));
    EXPECT_EQ(atlas->GetSprite("fish_3"), nullptr);
}

// Two ways to have no atlas: Atlas/Pray was not created at all, while Atlas/Empty exists but holds
// no picture. Both answer null, so a caller needs one check.
TEST_F(SpriteAtlasTest, AMissingOrEmptyFolderIsNoAtlas)
{
    std::filesystem::create_directories(folder / "Atlas/Empty");
    EXPECT_EQ(SpriteAtlas::Load("Atlas/Pray"), nullptr);
    EXPECT_EQ(SpriteAtlas::Load("Atlas/Empty"), nullptr);
}

} // namespace
