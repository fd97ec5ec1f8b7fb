/*
 * Tests the switches, version text and feedback page through the whole running app. A switch test
 * opens the settings screen, taps, and reads back both the value in UserDataManager and the sprite
 * on the button. Two further tests close the screen and strike, to see that the stored values
 * govern sound and vibration separately. Nothing on the settings screen can be found before
 * OpenSettings has run.
 */
#include "app/screens/settings/SettingScreenFixture.h"

#include "support/CaseNames.h"

namespace {

class SettingPanelTest : public SettingScreenFixture {};

struct SwitchCase {
    const char* name;
    const char* button;
    // Getter and setter as member pointers, called on the UserDataManager singleton, so that one
    // test body serves both switches.
    int (UserDataManager::*stored)() const;
    void (UserDataManager::*store)(int);
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

const SwitchCase switchCases[] = {
    {"Sound", "Sheet/SoundBtn", &UserDataManager::Sound, &UserDataManager::UpdateSound},
    {"Vibrate", "Sheet/VibrateBtn", &UserDataManager::Vibrate, &UserDataManager::UpdateVibrate},
};

class SettingSwitchTest : public SettingScreenFixture, public ::testing::WithParamInterface<SwitchCase> {};

} // namespace

TEST_F(SettingPanelTest, AFreshInstallShowsBothSwitchesOnAndTheBuildsVersion)
{
    OpenSettings();
    EXPECT_EQ(SwitchShows("Sheet/SoundBtn"), "on");
    EXPECT_EQ(SwitchShows("Sheet/VibrateBtn"), "on");
    EXPECT_EQ(SettingFind("Sheet/VersionText")->GetComponent<engine::Text>()->GetText(), WOODENFISH_VERSION);
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}

// Two taps are needed to see both directions: from the default 1 to 0, then back to 1.
TEST_P(SettingSwitchTest, TwoTapsStoreOffThenOnAndTheSpriteFollows)
{
    const SwitchCase& s = GetParam();
    OpenSettings();
    Tap(s.button);
    EXPECT_EQ((UserDataManager::Instance().*s.stored)(), 0);
    EXPECT_EQ(SwitchShows(s.button), "off");
    Tap(s.button);
    EXPECT_EQ((UserDataManager::Instance().*s.stored)(), 1);
    EXPECT_EQ(SwitchShows(s.button), "on");
}

TEST_P(SettingSwitchTest, ASwitchStoredOffShowsOffWhenTheScreenOpensAgain)
{
    const SwitchCase& s = GetParam();
    OpenSettings();
    Tap(s.button);
    Tap("Sheet/CloseBtn");
    // The root is used here without a null check because closing only deactivates it at first; it
    // is gone after the wait.
    EXPECT_FALSE(SettingRoot()->ActiveInHierarchy());
    Seconds(0.3);
    EXPECT_EQ(SettingRoot(), nullptr) << "the settings screen is destroyed on close";
    OpenSettings();
    EXPECT_EQ(SwitchShows(s.button), "off");
}

INSTANTIATE_TEST_SUITE_P(Switches, SettingSwitchTest, ::testing::ValuesIn(switchCases), CaseName{});

namespace {

// A stored value the switch reads, what it must show, and what a tap stores.
struct StoredValueCase {
    const char* name;
    const char* button;
    void (UserDataManager::*store)(int);
    int (UserDataManager::*stored)() const;
    // Values outside 0 and 1 are the point of these cases, since sound and vibration read them
    // differently.
    int value;
    const char* shows;
    int afterTap;
    friend void PrintTo(const StoredValueCase& c, std::ostream* os) { *os << c.name; }
};

// The same stored 2 shows "off" for vibration, which needs exactly 1, and "on" for sound, which
// needs anything but 0. One tap brings each back to a plain 0 or 1.
const StoredValueCase storedValueCases[] = {
    {"VibrateTwoIsOff", "Sheet/VibrateBtn", &UserDataManager::UpdateVibrate, &UserDataManager::Vibrate, 2, "off", 1},
    {"VibrateMinusOneIsOff", "Sheet/VibrateBtn", &UserDataManager::UpdateVibrate, &UserDataManager::Vibrate, -1, "off", 1},
    {"SoundTwoIsOn", "Sheet/SoundBtn", &UserDataManager::UpdateSound, &UserDataManager::Sound, 2, "on", 0},
};

class SettingStoredValueTest : public SettingScreenFixture, public ::testing::WithParamInterface<StoredValueCase> {};

} // namespace

// Vibration happens only at exactly 1, any sound value but 0 plays the knock:
// each switch shows what the strike will do, and a tap on "off" turns it on.
TEST_P(SettingStoredValueTest, TheSwitchShowsWhatAStrikeWillDo)
{
    const StoredValueCase& c = GetParam();
    (UserDataManager::Instance().*c.store)(c.value);
    OpenSettings();
    EXPECT_EQ(SwitchShows(c.button), c.shows);
    // Starts from the odd value, so a tap that computed 1 - value would store -1 for 2 and fail.
    Tap(c.button);
    EXPECT_EQ((UserDataManager::Instance().*c.stored)(), c.afterTap);
}

INSTANTIATE_TEST_SUITE_P(Values, SettingStoredValueTest, ::testing::ValuesIn(storedValueCases), CaseName{});

TEST_F(SettingPanelTest, SoundOffIsASilentStrikeThatStillVibrates)
{
    OpenSettings();
    Tap("Sheet/SoundBtn");
    Tap("Sheet/CloseBtn");
    Press();
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "1");
    // Checked together with the vibration below: one switch must not silence the other's effect.
    EXPECT_TRUE(Knocks().empty());
    EXPECT_EQ(Vibrations(), 1);
}

TEST_F(SettingPanelTest, VibrationOffIsAStrikeThatSoundsAndDoesNotVibrate)
{
    OpenSettings();
    Tap("Sheet/VibrateBtn");
    Tap("Sheet/CloseBtn");
    Press();
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "1");
    EXPECT_EQ(Knocks(), std::vector<std::string>{"muyu_wood"});
    EXPECT_EQ(Vibrations(), 0);
}

// Pins the shipped default: with no link configured the button has nothing to open.
TEST_F(SettingPanelTest, TheShippedSettingsSetUpNoGroupChat)
{
    EXPECT_EQ(GroupChatLink::Configured(), "");
}

TEST_F(SettingPanelTest, TheFeedbackPageOpensFromTheMainScreenAndCloses)
{
    Press("Top/FeedBackBtn");
    engine::SceneObject* feed = engine::Scene::Find("Game/UIRoot/SecondLayer/FeedPanel");
    // Stops the test when the page did not open, as the next lines dereference feed.
    ASSERT_NE(feed, nullptr);
    EXPECT_TRUE(feed->ActiveInHierarchy());
    PressObject(feed->Find("Sheet/CloseBtn"), "CloseBtn");
    EXPECT_FALSE(feed->ActiveInHierarchy());
    Seconds(0.3);
    EXPECT_EQ(engine::Scene::Find("Game/UIRoot/SecondLayer/FeedPanel"), nullptr) << "destroyed on close";
    // A strike after closing shows that the page no longer takes the main screen's input.
    Press();
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "1") << "the main screen takes strikes again";
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}
