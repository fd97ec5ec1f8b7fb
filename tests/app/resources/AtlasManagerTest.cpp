/*
 * Tests that sprite atlases are read from a folder of PNG files on first use and then kept by
 * AtlasManager. The tests change or delete the files after the first request, so a later answer
 * shows whether it came from the kept atlas or from disk. SetUp has to point the resources path at
 * the temporary folder before any sprite is requested.
 */
#include "app/resources/AtlasManager.h"

#include "support/AppFixture.h"
#include "support/TempFolder.h"

#include "engine/platform/Paths.h"
#include "engine/render/ImageFile.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class AtlasManagerTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        engine::Paths::SetResourcesPath(folder.Path());
        fs::create_directories(folder / "Atlas/Fish");
        // The two pictures differ in size, so a sprite's size tells which file it came from.
        ASSERT_TRUE(engine::ImageFile::SavePng(*engine::Texture::Create(8, 8), folder / "Atlas/Fish/muyu_1.png"));
        ASSERT_TRUE(engine::ImageFile::SavePng(*engine::Texture::Create(4, 4), folder / "Atlas/Fish/muyu_1_line.png"));
    }
    void TearDown() override
    {
        AppFixture::TearDown();
    }
    TempFolder folder;
};

TEST_F(AtlasManagerTest, AnAtlasIsLoadedOnceAndKept)
{
    auto sprite = AtlasManager::Instance().LoadSprite("Fish", "muyu_1");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Size(), (engine::Vector2{8, 8}));
    // With the files gone and the resource cache forgotten, only a kept atlas still answers.
    fs::remove_all(folder / "Atlas/Fish");
    engine::Resources::ClearCache();
    EXPECT_EQ(AtlasManager::Instance().LoadSprite("Fish", "muyu_1"), sprite);
    // This sprite was not requested before its file was deleted, so the first request must have
    // loaded the whole folder.
    EXPECT_NE(AtlasManager::Instance().LoadSprite("Fish", "muyu_1_line"), nullptr);
    EXPECT_EQ(AtlasManager::Instance().LoadSprite("Fish", "muyu_9"), nullptr);
    // Dispose drops the kept atlases, and with the files gone the next request finds nothing.
    AtlasManager::Instance().Dispose();
    EXPECT_EQ(AtlasManager::Instance().LoadSprite("Fish", "muyu_1"), nullptr);
}

TEST_F(AtlasManagerTest, AMissingAtlasIsRememberedAsMissing)
{
    EXPECT_EQ(AtlasManager::Instance().LoadSprite("Pray", "title_1"), nullptr);
    fs::create_directories(folder / "Atlas/Pray");
    ASSERT_TRUE(engine::ImageFile::SavePng(*engine::Texture::Create(2, 2), folder / "Atlas/Pray/title_1.png"));
    // The file exists by now, but the failed first request is remembered, so the folder is not
    // looked at again.
    EXPECT_EQ(AtlasManager::Instance().LoadSprite("Pray", "title_1"), nullptr);
    EXPECT_EQ(AtlasManager::Instance().LoadAssetBundleSprite("Pray", "title_1"), nullptr);
    // The bundle form answers only from atlases already kept.
    EXPECT_EQ(AtlasManager::Instance().LoadAssetBundleSprite("Fish", "muyu_1"), nullptr);
    auto sprite = AtlasManager::Instance().LoadSprite("Fish", "muyu_1");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(AtlasManager::Instance().LoadAssetBundleSprite("Fish", "muyu_1"), sprite);
}

} // namespace
