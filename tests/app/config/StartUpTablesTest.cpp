/*
 * Runs the app's start-up call on the shipped tables and checks that it creates the three
 * singletons and requests each table once, while the rows arrive later through the frame loop.
 */
#include "app/resources/AssetLoaderFixture.h"

#include "app/core/Common.h"

namespace {

class StartUpTablesTest : public AssetLoaderFixture {};

} // namespace

TEST_F(StartUpTablesTest, StartUpCreatesTheLoaderAndTheTablesArriveFromTheFrameLoop)
{
    engine::Paths::SetInstallDataPath(WOODENFISH_INSTALL_DATA_DIR);
    // Start-up must be what creates them, so none may be left over from an earlier test.
    EXPECT_FALSE(ConfigManager::HasInstance() || AssetBundleManager::HasInstance() || ConfigData::HasInstance());
    Common::OnStarten();
    ASSERT_TRUE(ConfigManager::HasInstance() && AssetBundleManager::HasInstance() && ConfigData::HasInstance());
    for (const char* sheet : {"fish", "sound", "pray", "text", "confucian", "scene"})
        EXPECT_EQ(Loader().UseCount(ConfigManager::TableUrl(sheet)), 1) << sheet;
    EXPECT_TRUE(ConfigData::Instance().TextArr().empty()) << "nothing arrives inside the start-up call";
    ASSERT_TRUE(RunUntil([] { return !ConfigData::Instance().SceneArr().empty() && !ConfigData::Instance().TextArr().empty(); }, WallClock{}));
    EXPECT_EQ(ConfigData::Instance().GetText(1), "功德");
}
