// A player record naming rows the tables no longer have: the main screen falls
// back to the first rows and stores them.
#include "app/screens/lists/ListScreenFixture.h"

namespace {

// A player record that names ids the tables do not have (the tables changed).
class MissingChoiceTest : public ListScreenFixture {
protected:
    void BeforeMainScreen() override
    {
        UserDataManager::Instance().UpdateMusicId(42);
        UserDataManager::Instance().UpdateTextID(42);
        UserDataManager::Instance().UpdateSceneID(42);
    }
};

} // namespace

TEST_F(MissingChoiceTest, TheMainScreenFallsBackToTheFirstRowsAndStoresThem)
{
    auto* background = engine::Scene::Find(PanelPath)->GetComponent<engine::RawImage>();
    EXPECT_EQ(background->GetTexture(), engine::Resources::LoadSprite("Background/temple_dawn", 360, 780)->texture);
    Strike();
    EXPECT_EQ(Knocks(), std::vector<std::string>{"muyu_wood"});
    EXPECT_EQ(TextOf("ItemArr/Item0"), "功德+1");
    UserDataManager& user = UserDataManager::Instance();
    EXPECT_EQ(user.MusicId(), 1);
    EXPECT_EQ(user.TextID(), 1);
    EXPECT_EQ(user.SceneID(), 1);
}
