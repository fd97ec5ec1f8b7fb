/*
 * Drives the app's list screens by taps and checks what they show, mark and store. The
 * parameterized tests run once for each entry of ListCases(), so whatever they assert must hold
 * for every list; the later ones pick one list and follow the choice to where it takes effect, in
 * the knock, the rising text or the background. The choice itself is kept in UserDataManager, and
 * a list is opened before its rows are read or tapped. The last fixture stores unknown ids before
 * the main screen appears, to check the fallback without opening any list.
 */
#include "app/screens/lists/ListScreenFixture.h"

#include "support/CaseNames.h"

#include "engine/ui/UIRect.h"
#include "engine/widgets/ScrollArea.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Uses WithParamInterface, not TestWithParam, because the fixture already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class ListPanelTest : public ListScreenFixture, public ::testing::WithParamInterface<ListCase> {};

} // namespace

TEST_P(ListPanelTest, AFreshInstallShowsEveryRowInTableOrderWithTheMarkOnIdOne)
{
    const ListCase& list = GetParam();
    Open(list);
    auto rows = Rows(list);
    ASSERT_EQ(rows.size(), list.rows);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_FALSE(rows[i]->Find("SoundBG/Content")->GetComponent<engine::Text>()->GetText().empty()) << i;
    // Compares the whole list of marked ids, so a second mark fails as surely as a missing one.
    EXPECT_EQ(Marked(list), std::vector<int>{1});
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}

TEST_P(ListPanelTest, RowsStandOneUnderTheOtherInTheScrollingColumn)
{
    const ListCase& list = GetParam();
    Open(list);
    auto rows = Rows(list);
    ASSERT_GE(rows.size(), 2u);
    for (size_t i = 1; i < rows.size(); ++i) {
        // Positions grow upwards, so a row's lower edge is its y minus its height: a row at -10
        // that is 100 high ends at -110, and the next must start there or lower.
        float above = rows[i - 1]->LocalPosition().y - rows[i - 1]->Rect()->SizeDelta().y;
        EXPECT_LE(rows[i]->LocalPosition().y, above) << "row " << i + 1 << " overlaps the one above";
    }
    EXPECT_NE(Root(list)->Find("Sheet/List")->GetComponent<engine::ScrollArea>(), nullptr);
    // Only a lower bound, since spacing between the rows may make the column taller.
    float contentHeight = Content(list)->Rect()->SizeDelta().y;
    EXPECT_GE(contentHeight, float(rows.size()) * rows[0]->Rect()->SizeDelta().y) << "the column holds every row";
}

TEST_P(ListPanelTest, AChoiceIsStoredAtOnceAndTheMarkMovesToItAlone)
{
    const ListCase& list = GetParam();
    Open(list);
    TapRow(list, 3);
    EXPECT_EQ(Stored(list), 3);
    EXPECT_EQ(Marked(list), std::vector<int>{3});
    TapRow(list, 3);
    // A second tap on the same row must not work as a toggle and clear the choice.
    EXPECT_EQ(Stored(list), 3);
    EXPECT_EQ(Marked(list), std::vector<int>{3}) << "choosing the marked row keeps it";
    TapRow(list, 2);
    EXPECT_EQ(Marked(list), std::vector<int>{2});
}

TEST_P(ListPanelTest, ChoosingPlaysNothingClosesNothingAndReopeningKeepsTheRows)
{
    const ListCase& list = GetParam();
    Open(list);
    TapRow(list, 2);
    Seconds(0.3);
    EXPECT_TRUE(Root(list)->ActiveInHierarchy());
    EXPECT_TRUE(Knocks().empty());
    EXPECT_EQ(DayShown(), "0") << "a tap on a row is no strike";

    // Keeps the object's address: finding the same one after closing and reopening shows that the
    // rows were hidden and not built again.
    engine::SceneObject* firstRow = Rows(list)[0];
    Close(list);
    EXPECT_FALSE(Root(list)->ActiveInHierarchy());
    Open(list);
    EXPECT_EQ(Rows(list)[0], firstRow) << "built once";
    EXPECT_EQ(Rows(list).size(), list.rows);
    EXPECT_EQ(Marked(list), std::vector<int>{2});
}

// list.store is a pointer to a UserDataManager member function, which lets one test write the id
// of whichever list it runs for. It is called before Open, so the list meets the unknown id as it
// fills its rows.
TEST_P(ListPanelTest, AStoredChoiceMissingFromTheTableGivesWayToTheFirstRow)
{
    const ListCase& list = GetParam();
    (UserDataManager::Instance().*list.store)(99);
    Open(list);
    EXPECT_EQ(Marked(list), std::vector<int>{1});
    EXPECT_EQ(Stored(list), 1) << "and stored so";
}

INSTANTIATE_TEST_SUITE_P(Lists, ListPanelTest, ::testing::ValuesIn(ListCases()), CaseName{});

namespace {

class ListEffectTest : public ListScreenFixture {
protected:
    // The reference returned points into what ListCases() gives, so that container has to outlive
    // the call.
    static const ListCase& Case(PanelType type)
    {
        for (const ListCase& list : ListCases())
            if (list.panelType == type)
                return list;
        // A type without a case ends the test with this exception, so a wrong lookup can't go on
        // with some other list.
        throw std::logic_error("no such list");
    }
    void Strike()
    {
        Press();
        Seconds(0.2);
    }
};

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
    // The label is the chosen row's text with "+1" added to it.
    EXPECT_EQ(TextOf("ItemArr/Item0"), "福报+1");
}

TEST_F(ListEffectTest, TheChosenSceneIsAnnouncedEveryTimeAndShownAtOnce)
{
    const ListCase& scene = Case(PanelType::ScenePanel);
    int told = 0;
    // Added before the list opens, so a count of 1 after the first tap also shows that opening
    // announces nothing.
    MessageManager::AddListener("OnHandleSceneMessage", MessageManager::CallBack<>([&told] { ++told; }));
    Open(scene);
    TapRow(scene, 3);
    EXPECT_EQ(told, 1);
    auto* background = engine::Scene::Find(PanelPath)->GetComponent<engine::RawImage>();
    // Compares texture pointers, which relies on Resources handing out the same texture again for
    // the same path and size.
    EXPECT_EQ(background->GetTexture(), engine::Resources::LoadSprite("Background/misty_mountain", 360, 780)->texture);
    TapRow(scene, 3);
    EXPECT_EQ(told, 2) << "choosing the marked row still announces it";
}

TEST_F(ListEffectTest, SceneRowsShowAPictureOfTheirScene)
{
    const ListCase& scene = Case(PanelType::ScenePanel);
    Open(scene);
    auto rows = Rows(scene);
    // Ties the rows to the config, so no scene escapes the picture check below.
    ASSERT_EQ(rows.size(), ConfigData::Instance().SceneArr().size());
    std::vector<std::shared_ptr<engine::Sprite>> previews;
    for (engine::SceneObject* row : rows) {
        auto* image = row->Find("PreviewFrame/Preview")->GetComponent<engine::Image>();
        ASSERT_TRUE(image->GetSprite()) << row->Find("SoundBG/Content")->GetComponent<engine::Text>()->GetText();
        previews.push_back(image->GetSprite());
    }
    // std::unique only finds equal neighbours, so the pointers are sorted first: A, B, A becomes
    // A, A, B, and the repeated A makes the returned end come early.
    std::sort(previews.begin(), previews.end());
    EXPECT_EQ(std::unique(previews.begin(), previews.end()), previews.end()) << "one picture per scene";
}

namespace {

// A player record that names ids the tables do not have (the tables changed).
class MissingChoiceTest : public ListEffectTest {
protected:
    // Has to happen before the main screen appears, as that screen reads the three ids for its
    // background, knock and text.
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
    // Checked before any strike: the background has to be right as soon as the screen is up, while
    // knock and text show only once one is made.
    auto* background = engine::Scene::Find(PanelPath)->GetComponent<engine::RawImage>();
    EXPECT_EQ(background->GetTexture(), engine::Resources::LoadSprite("Background/temple_dawn", 360, 780)->texture);
    Strike();
    EXPECT_EQ(Knocks(), std::vector<std::string>{"muyu_wood"});
    EXPECT_EQ(TextOf("ItemArr/Item0"), "功德+1");
    UserDataManager& user = UserDataManager::Instance();
    // The fallback also replaces the stored 42, so the record names existing rows from now on.
    EXPECT_EQ(user.MusicId(), 1);
    EXPECT_EQ(user.TextID(), 1);
    EXPECT_EQ(user.SceneID(), 1);
}
