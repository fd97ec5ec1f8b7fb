// What a choice in a list does to the main screen: the knock the next strike
// plays, the text that rises, the scene shown, the pictures of the scene rows.
#include "app/screens/lists/ListScreenFixture.h"

#include <algorithm>

namespace {

// Carries a choice made in a list through to the main screen. The knock and text tests tap a row,
// close the list and strike, since the strike brings those choices out. The scene tests stay in
// the open list, where the tap itself changes the background. Rows are picked by position, counted
// from 1.
class ListEffectTest : public ListScreenFixture {};

} // namespace

TEST_F(ListEffectTest, TheChosenKnockIsWhatTheNextStrikePlays)
{
    const ListCase& music = Case(PanelType::MusicPanel);
    Open(music);
    TapRow(music, 3);
    Close(music);
    Strike();
    EXPECT_EQ(Knocks(), std::vector<std::string>{"small_bell"});
}

TEST_F(ListEffectTest, TheChosenTextRisesFollowedByPlusOne)
{
    const ListCase& text = Case(PanelType::TextPanel);
    Open(text);
    TapRow(text, 2);
    Close(text);
    Strike();
    EXPECT_EQ(TextOf("ItemArr/Item0"), "福报+1");
}

TEST_F(ListEffectTest, TheChosenSceneIsAnnouncedEveryTimeAndShownAtOnce)
{
    const ListCase& scene = Case(PanelType::ScenePanel);
    int told = 0;
    // Listening starts before the list opens, so a count of 1 after the first tap also shows that
    // opening announces nothing.
    MessageManager::AddListener("OnHandleSceneMessage", MessageManager::CallBack<>([&told] { ++told; }));
    Open(scene);
    TapRow(scene, 3);
    EXPECT_EQ(told, 1);
    auto* background = engine::Scene::Find(PanelPath)->GetComponent<engine::RawImage>();
    // This needs LoadSprite to give the same texture again for the same path and size.
    EXPECT_EQ(background->GetTexture(), engine::Resources::LoadSprite("Background/misty_mountain", 360, 780)->texture);
    TapRow(scene, 3);
    EXPECT_EQ(told, 2) << "choosing the marked row still announces it";
}

TEST_F(ListEffectTest, SceneRowsShowAPictureOfTheirScene)
{
    const ListCase& scene = Case(PanelType::ScenePanel);
    Open(scene);
    auto rows = Rows(scene);
    ASSERT_EQ(rows.size(), ConfigData::Instance().SceneArr().size());
    std::vector<std::shared_ptr<engine::Sprite>> previews;
    for (engine::SceneObject* row : rows) {
        auto* image = row->Find("PreviewFrame/Preview")->GetComponent<engine::Image>();
        ASSERT_TRUE(image->GetSprite()) << row->Find("SoundBG/Content")->GetComponent<engine::Text>()->GetText();
        previews.push_back(image->GetSprite());
    }
    // Sorting puts equal pointers side by side, which std::unique needs; two rows sharing one
    // sprite would make it return an earlier position than the end.
    std::sort(previews.begin(), previews.end());
    EXPECT_EQ(std::unique(previews.begin(), previews.end()), previews.end()) << "one picture per scene";
}
