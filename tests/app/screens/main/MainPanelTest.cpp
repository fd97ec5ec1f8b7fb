/*
 * Drives the main screen through presses and keys in game time and checks what the player sees
 * against what UserDataManager has recorded. A press only starts a swing; the count, knock,
 * vibration and floating text come when the mallet hits, so most tests wait at least 0.1 s before
 * they look. Counts, knocks and vibrations add up within a test, and later checks build on earlier
 * strikes. Tables of cases cover the pair of presses that hides the bars, the steps through the
 * looks and the buttons that open other screens.
 */
#include "app/screens/main/MainScreenFixture.h"

#include "support/CaseNames.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

// The parameterised tests below have fixture classes of their own, because googletest wants every
// test of a suite to use the same class.
class MainPanelTest : public MainScreenFixture {};

} // namespace

TEST_F(MainPanelTest, OpensWithTheStoredCountsTheFirstLookAndTheMalletAtRest)
{
    EXPECT_EQ(DayShown(), "0");
    EXPECT_EQ(TotalShown(), "0");
    EXPECT_FLOAT_EQ(MalletAngle(), MainPanel::RestAngle);
    EXPECT_FALSE(Find("FeedBackObj")->ActiveSelf());
    EXPECT_EQ(Find("WoodenFish")->GetComponent<engine::Image>()->GetSprite(),
              AtlasManager::Instance().LoadSprite("Fish", "fish_rosewood"));
    EXPECT_EQ(Find("LineAnchor/Line")->GetComponent<engine::Image>()->GetSprite(),
              AtlasManager::Instance().LoadSprite("Fish", "mallet_rosewood"));
    EXPECT_FALSE(engine::Scene::Find("Game/UIRoot/FirstLayer/StartBackdrop")->ActiveSelf())
        << "covered for good by the background, so not drawn";
    // Floating texts come from a set of ready-made items that are switched on when needed; at the
    // start none is in use.
    EXPECT_GE(Items().size(), 8u);
    EXPECT_EQ(FlyingItems(), 0);
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}

TEST_F(MainPanelTest, APressCountsWhenTheMalletHitsATenthOfASecondLater)
{
    Press();
    EXPECT_EQ(DayShown(), "0");
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), 0) << "nothing is counted at the press";
    // Stops just short of the hit. The 0.03 s further down carry the swing across it, so the two
    // groups of checks stand on either side of the same moment.
    Seconds(MainPanel::SwingSeconds - 0.02);
    EXPECT_EQ(DayShown(), "0") << "the mallet is still swinging";
    EXPECT_EQ(UserDataManager::Instance().DayValue(), 0) << "the record waits for the hit too";
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), 0);
    // The rest angle is negative and the swing turns towards 0, so an angle strictly between the
    // two means the mallet is under way.
    EXPECT_GT(MalletAngle(), MainPanel::RestAngle);
    EXPECT_LT(MalletAngle(), 0);
    EXPECT_TRUE(Knocks().empty());
    EXPECT_EQ(Vibrations(), 0);

    Seconds(0.03);
    EXPECT_EQ(DayShown(), "1");
    EXPECT_EQ(TotalShown(), "1");
    EXPECT_EQ(UserDataManager::Instance().DayValue(), 1);
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), 1);
    EXPECT_EQ(Knocks(), std::vector<std::string>{"muyu_wood"});
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_FLOAT_EQ(MalletAngle(), MainPanel::RestAngle) << "snapped back at the hit";
    EXPECT_EQ(FlyingItems(), 1);
    EXPECT_EQ(TextOf("ItemArr/Item0"), "功德+1");
}

TEST_F(MainPanelTest, EveryPressCountsWhenSwingsOverlap)
{
    // A new press must not cancel the swing before it: five presses give five hits, each with its
    // own knock, vibration and text.
    for (int i = 0; i < 5; ++i)
        Press(); // one frame apart, each swing still running when the next starts
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "5");
    EXPECT_EQ(TotalShown(), "5");
    EXPECT_EQ(Knocks().size(), 5u);
    EXPECT_EQ(Vibrations(), 5);
    EXPECT_EQ(FlyingItems(), 5);
}

TEST_F(MainPanelTest, TheFishPulsesAndSettlesBackToItsSize)
{
    engine::SceneObject* fish = Find("WoodenFish");
    Press();
    // Looks at the fish 0.9 pulse lengths after the hit, when it is clearly larger. The second
    // wait ends 2.1 lengths after the hit, when it must be back at exactly 1.
    Seconds(MainPanel::SwingSeconds + MainPanel::PulseSeconds * 0.9);
    EXPECT_GT(fish->LocalScale().x, 1.05f);
    Seconds(MainPanel::PulseSeconds * 1.2);
    EXPECT_FLOAT_EQ(fish->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(fish->LocalScale().y, 1.0f);
}

TEST_F(MainPanelTest, TheKnockIsTheChosenSoundAndVibrationFollowsTheSetting)
{
    // The settings change while the screen is open and must apply to the very next strike, without
    // reopening it.
    UserDataManager::Instance().UpdateMusicId(3);
    UserDataManager::Instance().UpdateVibrate(0);
    Press();
    Seconds(0.2);
    EXPECT_EQ(Knocks(), std::vector<std::string>{"small_bell"});
    EXPECT_EQ(Vibrations(), 0);
    EXPECT_EQ(DayShown(), "1");

    UserDataManager::Instance().UpdateSound(0);
    UserDataManager::Instance().UpdateVibrate(1);
    Press();
    Seconds(0.2);
    // The list of knocks is never emptied here, so one entry is still the bell of the first
    // strike. Vibrations likewise go from 0 to 1 by the second strike alone.
    EXPECT_EQ(Knocks().size(), 1u) << "sound off: no knock";
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_EQ(DayShown(), "2");
}

TEST_F(MainPanelTest, SpaceAndEnterStrikeLikeAPressOnTheFish)
{
    PressKey(engine::Key::Space);
    PressKey(engine::Key::Enter);
    // Escape is pressed among the striking keys to show that it does not strike: three keys, two
    // strikes.
    PressKey(engine::Key::Escape);
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "2");
    EXPECT_EQ(Knocks().size(), 2u);
}

TEST_F(MainPanelTest, KeysDoNotStrikeThroughTheConfirmationBox)
{
    Find("FeedBackObj")->SetActive(true);
    PressKey(engine::Key::Space);
    Press("FeedBackObj/Dialog/CancleBtn");
    EXPECT_FALSE(Find("FeedBackObj")->ActiveSelf());
    // Gives a swing time to land, had the key wrongly started one behind the box. The same key
    // strikes once the box is closed.
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "0");
    PressKey(engine::Key::Space);
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "1");
}

struct PairCase {
    float apart;     // seconds between the two presses
    bool hides;
};

class MainPanelPairTest : public MainScreenFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(MainPanelPairTest, TwoPressesWithinTwoSecondsHideTheChrome)
{
    // Positions before any press. The cases that stay must match them exactly, and the cases that
    // hide must leave them.
    float top = Anchored("Top").y, bottom = Anchored("Bottom").y;
    float left = Anchored("LeftBtn").x, right = Anchored("RightBtn").x;
    Press();
    Seconds(GetParam().apart);
    Press();
    Seconds(0.5);
    EXPECT_EQ(DayShown(), "2") << "each press strikes once";
    // The strikes were checked first because they count in either case; from here on the two kinds
    // of case differ.
    if (!GetParam().hides) {
        EXPECT_EQ(Anchored("Top").y, top);
        EXPECT_EQ(Anchored("LeftBtn").x, left);
        return;
    }
    EXPECT_GT(Anchored("Top").y, top) << "sliding up over one second";
    EXPECT_LT(Anchored("Top").y, 780 * 0.5f);
    // Together with the 0.5 s above this is 1.05 s after the second press, just past the
    // one-second slide. Half of 780 is 390 and half of 360 is 180; up and right are positive, down
    // and left negative.
    Seconds(0.55);
    // Half the screen (360 × 780 pixels) beyond where they were anchored.
    EXPECT_FLOAT_EQ(Anchored("Top").y, 390);
    EXPECT_FLOAT_EQ(Anchored("Bottom").y, -390);
    EXPECT_FLOAT_EQ(Anchored("LeftBtn").x, -180);
    EXPECT_FLOAT_EQ(Anchored("RightBtn").x, 180);
    // Shows that the bars did not start out at the hidden positions, where the equalities above
    // would prove nothing.
    EXPECT_NE(bottom, -390);
    EXPECT_NE(right, 180);
}

// The cases lie on both sides of the two-second limit; 0 adds no wait at all between the two
// presses.
INSTANTIATE_TEST_SUITE_P(Apart, MainPanelPairTest,
                         ::testing::Values(PairCase{1.5f, true}, PairCase{2.5f, false}, PairCase{0.0f, true}),
                         [](const ::testing::TestParamInfo<PairCase>& info) {
                             return NumberName(info.param.apart) + "Seconds" + (info.param.hides ? "Hide" : "Stay");
                         });

TEST_F(MainPanelTest, TheChromeStaysHiddenWhilePressedAndComesBackTwoSecondsAfterTheLast)
{
    float top = Anchored("Top").y, left = Anchored("LeftBtn").x;
    Press();
    Press();
    // Each press starts the two-second wait afresh. Without that the bars would come back during
    // these five seconds.
    for (int i = 0; i < 5; ++i) {
        Seconds(1.0);
        Press();
    }
    EXPECT_FLOAT_EQ(Anchored("Top").y, 390) << "still hidden after five seconds of presses a second apart";
    // The last press came at the end of the loop. After 1.9 s the bars are still away, after 2.05
    // s they are on their way, and after 2.3 s the 0.2 s return is over.
    Seconds(1.9);
    EXPECT_FLOAT_EQ(Anchored("Top").y, 390);
    Seconds(0.15);
    EXPECT_GT(Anchored("Top").y, top) << "coming back over 0.2 s";
    EXPECT_LT(Anchored("Top").y, 390);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(Anchored("Top").y, top);
    EXPECT_FLOAT_EQ(Anchored("LeftBtn").x, left);
    // Two presses to hide the bars and five in the loop: presses strike whether the bars are shown
    // or not.
    EXPECT_EQ(DayShown(), "7");

    // Shown again, a new pair hides it again.
    Press();
    Press();
    Seconds(1.05);
    EXPECT_FLOAT_EQ(Anchored("Top").y, 390);
}

TEST_F(MainPanelTest, WhileHiddenPressesStrikeButDoNotCountTowardsAPair)
{
    Press();
    Press();
    Seconds(0.5);
    // The slide is only half done here, but the bars already count as hidden from the moment it
    // starts.
    Press(); // hidden: strikes, no pair
    // Two seconds without input and the 0.2 s return, with 0.1 s to spare, so that the position
    // read next is the final one.
    Seconds(2.3);
    float shownTop = Anchored("Top").y;
    EXPECT_LT(shownTop, 390) << "back after 2 s without input";
    Press(); // the first of a new pair, not the second of one begun while hidden
    // Longer than the one-second slide, so a slide wrongly started by this press would be seen in
    // full.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(Anchored("Top").y, shownTop);
    EXPECT_EQ(DayShown(), "4");
}

TEST_F(MainPanelTest, NineHundredNinetyNineMakesTheNextTextGoldAndAClearMakesThemWhite)
{
    // One short of 999. The strike that reaches 999 still has a white text; the one that reaches
    // 1000 is the first with a gold one.
    UserDataManager::Instance().UpdateDayValue(998);
    Press();
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "999");
    EXPECT_EQ(Items()[0]->GetComponent<engine::Text>()->GetColor(), engine::Color::White());

    Press();
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "1000");
    // The first text is still flying, so the second strike takes item 1 and the third, after the
    // clear, item 2. The colour depends on the day's count alone: the total is still 1000 when the
    // text turns white again.
    EXPECT_EQ(Items()[1]->GetComponent<engine::Text>()->GetColor(), Common::GoldColor);

    Press("Top/DayClearBtn");
    EXPECT_EQ(DayShown(), "0");
    EXPECT_EQ(TotalShown(), "1000");
    Press();
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "1");
    EXPECT_EQ(Items()[2]->GetComponent<engine::Text>()->GetColor(), engine::Color::White());
}

TEST_F(MainPanelTest, TheFloatingTextRisesFadesAndIsFreeAgain)
{
    UserDataManager::Instance().UpdateTextID(3);
    Press();
    Seconds(0.15);
    engine::SceneObject* item = Items()[0];
    auto* text = item->GetComponent<engine::Text>();
    EXPECT_EQ(text->GetText(), "平安+1");
    float angle = item->LocalEulerAngles().z;
    EXPECT_GE(angle, -30);
    EXPECT_LE(angle, 30);
    EXPECT_EQ(angle, std::round(angle)) << "whole degrees";
    float highest = 0;
    // Steps frame by frame until the text begins to fade, keeping the height of the last frame in
    // which it was opaque. The limit of 200 frames ends the loop if the fade never comes.
    for (int i = 0; i < 200 && text->GetColor().a == 1; ++i) {
        highest = item->Rect()->AnchoredPosition().y;
        Frames(1);
    }
    EXPECT_FLOAT_EQ(highest, FishItem::Height) << "risen all the way before fading";
    EXPECT_LT(text->GetColor().a, 1) << "fading";
    // Stops just before the fade ends; the next wait crosses its end, where the item is switched
    // off and put back at its starting point for the next strike.
    Seconds(FishItem::FadeSeconds - 0.03);
    EXPECT_TRUE(item->ActiveSelf());
    Seconds(0.05);
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_EQ(item->Rect()->AnchoredPosition(), (engine::Vector2{0, 0}));

    // Taking the item again must also undo the fade, or the new text would be invisible.
    Press();
    Seconds(0.15);
    EXPECT_TRUE(item->ActiveSelf()) << "the first free item is taken again";
    EXPECT_EQ(text->GetColor().a, 1);
    EXPECT_EQ(FlyingItems(), 1);
}

TEST_F(MainPanelTest, WithEveryItemFlyingAStrikeAddsMeritAndSoundButNoText)
{
    size_t count = Items().size();
    // One press for each item and a single frame apart, so that the last text appears while the
    // first is still flying.
    for (size_t i = 0; i < count; ++i)
        Press();
    Seconds(0.15);
    ASSERT_EQ(FlyingItems(), int(count));
    std::vector<float> heights;
    // The heights before the extra strike. An item taken away from its flight would start again
    // from the bottom and lie below its old height, whereas an undisturbed one has risen further.
    for (engine::SceneObject* item : Items())
        heights.push_back(item->Rect()->AnchoredPosition().y);

    Press();
    Seconds(0.12);
    EXPECT_EQ(DayShown(), std::to_string(count + 1));
    EXPECT_EQ(Knocks().size(), count + 1);
    EXPECT_EQ(Vibrations(), int(count + 1));
    EXPECT_EQ(FlyingItems(), int(count));
    for (size_t i = 0; i < count; ++i)
        EXPECT_GT(Items()[i]->Rect()->AnchoredPosition().y, heights[i]) << "item " << i << " was not restarted";
}

// A step through the looks: the id stored before the press, the button, and the id and fish
// picture expected after it.
struct LookCase {
    int from;
    const char* button;
    int to;
    const char* icon;
};

class MainPanelLookTest : public MainScreenFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(MainPanelLookTest, LeftAndRightStepThroughTheLooksAndWrap)
{
    // The wrapping cases depend on there being four looks: left from 1 leads to 4, and right from
    // 4 leads to 1.
    ASSERT_EQ(ConfigData::Instance().FishDataArr().size(), 4u);
    UserDataManager::Instance().UpdateWoodenFish(GetParam().from);
    Press(GetParam().button);
    EXPECT_EQ(UserDataManager::Instance().WoodenFishID(), GetParam().to);
    // Skips the five characters of "fish_" and keeps the wood: "fish_nanmu" gives "mallet_nanmu".
    // Fish and mallet must change together.
    std::string mallet = std::string("mallet_") + (GetParam().icon + 5);
    EXPECT_EQ(Find("WoodenFish")->GetComponent<engine::Image>()->GetSprite(),
              AtlasManager::Instance().LoadSprite("Fish", GetParam().icon));
    EXPECT_EQ(Find("LineAnchor/Line")->GetComponent<engine::Image>()->GetSprite(),
              AtlasManager::Instance().LoadSprite("Fish", mallet));
}

INSTANTIATE_TEST_SUITE_P(Steps, MainPanelLookTest,
                         ::testing::Values(LookCase{1, "LeftBtn", 4, "fish_nanmu"},
                                           LookCase{4, "RightBtn", 1, "fish_rosewood"},
                                           LookCase{2, "LeftBtn", 1, "fish_rosewood"},
                                           LookCase{3, "RightBtn", 4, "fish_nanmu"},
                                           LookCase{1, "RightBtn", 2, "fish_huanghuali"}),
                         [](const ::testing::TestParamInfo<LookCase>& info) {
                             // Googletest needs a different name for each case, so the name holds
                             // start, button and end; two cases start from look 1.
                             return "From" + NumberName(info.param.from) + info.param.button + "To" + NumberName(info.param.to);
                         });

TEST_F(MainPanelTest, ClearButtonsActAtOnce)
{
    // Adds 40 to the total too, so both counts are 41 after the strike and each clear can be seen
    // to leave the other count alone.
    UserDataManager::Instance().UpdateDayValue(40);
    Press();
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "41");
    Press("Top/TotalClearBtn");
    EXPECT_EQ(TotalShown(), "0");
    EXPECT_EQ(DayShown(), "41");
    Press("Top/DayClearBtn");
    EXPECT_EQ(DayShown(), "0");
    EXPECT_EQ(UserDataManager::Instance().DayValue(), 0);
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), 0);
}

TEST_F(MainPanelTest, TheTotalFollowsTheBusAlsoWhenMeritIsSpentElsewhere)
{
    UserDataManager::Instance().UpdateDayValue(100);
    EXPECT_EQ(TotalShown(), "100") << "posted by the record";
    // A negative amount spends merit from the total only. The counter follows at once, from 100 to
    // 40, without a strike.
    UserDataManager::Instance().UpdateTotalVaue(-60);
    EXPECT_EQ(TotalShown(), "40");
    EXPECT_EQ(DayShown(), "0") << "the day's counter redraws only on strikes and clears";
}

TEST_F(MainPanelTest, TheChosenBackgroundIsShownAndFollowsTheSceneMessage)
{
    auto* scene = engine::Scene::Find(PanelPath)->GetComponent<engine::RawImage>();
    ASSERT_TRUE(scene->GetTexture());
    auto first = scene->GetTexture();
    UserDataManager::Instance().UpdateSceneID(4);
    // Storing the id is not enough for this test; the message is what tells the open screen to
    // load the background again.
    MessageManager::BroadMessage("OnHandleSceneMessage");
    ASSERT_TRUE(scene->GetTexture());
    EXPECT_NE(scene->GetTexture(), first);
    // Compares texture objects, not pixels, so it relies on loading the same path at the same size
    // giving back the same texture. 360 by 780 is the size of this test's screen.
    EXPECT_EQ(scene->GetTexture(),
              engine::Resources::LoadSprite("Background/lotus_pond", 360, 780)->texture);
}

// The name is what the log is searched for when the panel does not open, so it must match the
// panel manager's wording.
struct ScreenCase {
    const char* button;
    PanelType panelType;
    const char* name;
};

class MainPanelScreenTest : public MainScreenFixture, public ::testing::WithParamInterface<ScreenCase> {};

// Screens not built yet are reported by the panel manager by name.
TEST_P(MainPanelScreenTest, ButtonsOpenTheirScreensThroughThePanelManager)
{
    // Only messages logged after this point are searched, so that an earlier mention of the same
    // panel cannot pass for the answer to this press.
    size_t before = log.Messages().size();
    Press(GetParam().button);
    BaseLogic* logic = UIPanelManager::Instance().GetLogic(GetParam().panelType);
    // Each step is tested before the next is used, because a panel that did not open may lack its
    // logic, its panel or its object.
    bool built = logic && logic->UIPanel() && logic->UIPanel()->PanelObj();
    auto messages = log.Messages();
    bool reported = std::any_of(messages.begin() + long(before), messages.end(),
                                [](const std::string& m) { return m.find(GetParam().name) != std::string::npos; });
    // Either outcome shows that the button reached the panel manager with the right panel.
    EXPECT_TRUE(built || reported) << GetParam().button;
    EXPECT_EQ(DayShown(), "0") << "a button press is no strike";
}

INSTANTIATE_TEST_SUITE_P(Buttons, MainPanelScreenTest,
                         ::testing::Values(ScreenCase{"Top/SettingBtn", PanelType::SettingPanel, "SettingPanel"},
                                           ScreenCase{"Bottom/MusicBtn", PanelType::MusicPanel, "MusicPanel"},
                                           ScreenCase{"Bottom/PrayBtn", PanelType::PrayPanel, "PrayPanel"},
                                           ScreenCase{"Top/FeedBackBtn", PanelType::FeedPanel, "FeedPanel"},
                                           ScreenCase{"Bottom/ConfucianBtn", PanelType::ConfucianPanel, "ConfucianPanel"},
                                           ScreenCase{"Bottom/TextBtn", PanelType::TextPanel, "TextPanel"},
                                           ScreenCase{"Bottom/BGBtn", PanelType::ScenePanel, "ScenePanel"}),
                         CaseName{});
