/*
 * Runs the settings screen inside the whole app. The tests tap its switches and compare three
 * things: the value kept by UserDataManager, the sprite the switch shows and, back on the main
 * screen, the knock and vibration of a strike. The group chat tests put a link into the settings,
 * tap the button and look at the opened address, the tip and the error log. The screen has to be
 * opened before its objects can be tapped, and closing takes a moment before the object is gone.
 */
#include "app/screens/settings/SettingScreenFixture.h"

#include "support/CaseNames.h"

#include "engine/platform/Platform.h"

#include <algorithm>

namespace {

class SettingPanelTest : public SettingScreenFixture {};

// One switch under test. The member pointers let the same test body run for sound and for
// vibration; stored reads the value back from UserDataManager.
struct SwitchCase {
    const char* name;
    const char* button;
    int (UserDataManager::*stored)() const;
    void (UserDataManager::*store)(int);
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // struct's raw bytes.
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
    // Comparing with an empty list, not testing for emptiness, makes a failure print the messages.
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}

TEST_P(SettingSwitchTest, TwoTapsStoreOffThenOnAndTheSpriteFollows)
{
    const SwitchCase& s = GetParam();
    OpenSettings();
    Tap(s.button);
    // Reads the stored value as well as the sprite, so a switch that only changes its picture
    // fails.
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
    // Close works in two steps: right after the tap the object still exists but is inactive, and
    // 0.3 seconds later Find returns null. The new screen opened below therefore has to take its
    // state from the stored value.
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
    int value;
    // Text as returned by SwitchShows, which compares the sprite itself.
    const char* shows;
    // The tap reverses what the switch shows, not the number: vibrate 2 shows "off" and becomes 1,
    // sound 2 shows "on" and becomes 0.
    int afterTap;
    friend void PrintTo(const StoredValueCase& c, std::ostream* os) { *os << c.name; }
};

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
    // Opened after the odd value is stored, so the check covers what the screen reads as it opens.
    OpenSettings();
    EXPECT_EQ(SwitchShows(c.button), c.shows);
    Tap(c.button);
    EXPECT_EQ((UserDataManager::Instance().*c.stored)(), c.afterTap);
}

INSTANTIATE_TEST_SUITE_P(Values, SettingStoredValueTest, ::testing::ValuesIn(storedValueCases), CaseName{});

// The day count must still go up with the sound off: the switch mutes the strike and does not
// block it.
TEST_F(SettingPanelTest, SoundOffIsASilentStrikeThatStillVibrates)
{
    OpenSettings();
    Tap("Sheet/SoundBtn");
    // The strike is made on the main screen, so the settings screen is closed first.
    Tap("Sheet/CloseBtn");
    Press();
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "1");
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
    // The list holds exactly one entry, so a second knock for the same strike would fail too.
    EXPECT_EQ(Knocks(), std::vector<std::string>{"muyu_wood"});
    EXPECT_EQ(Vibrations(), 0);
}

namespace {

// What a tap on the group chat button may lead to; the switch at the end of the test checks
// address, tip and log for each.
enum class LinkOutcome { Opens, TipsNoGroupChat, Refused };

// A link is refused with its own tip; only a parsed https address with a usable host opens.

struct LinkCase {
    const char* name;
    const char* link;
    LinkOutcome outcome;
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

const LinkCase linkCases[] = {
    {"HttpsOpens", "https://qm.qq.com/cgi-bin/qm/qr?k=abc123&jump_from=webapi", LinkOutcome::Opens},
    {"EmptyShowsTheTip", "", LinkOutcome::TipsNoGroupChat},
    {"HttpIsRefused", "http://qm.qq.com/cgi-bin/qm/qr?k=abc123", LinkOutcome::Refused},
    {"FileIsRefused", "file:///etc/passwd", LinkOutcome::Refused},
    {"JavascriptIsRefused", "javascript:alert(1)", LinkOutcome::Refused},
    {"HttpsWithoutAHostIsRefused", "https:///etc/passwd", LinkOutcome::Refused},
    {"HttpsWithASpaceIsRefused", "https://qm.qq.com/a b", LinkOutcome::Refused},
    {"CapitalSchemeOpens", "HTTPS://qm.qq.com/q/abc", LinkOutcome::Opens},
    {"PortAndQueryOpen", "https://qm.qq.com:8443?k=1#top", LinkOutcome::Opens},
    {"Ipv4LiteralOpens", "https://192.0.2.7/join", LinkOutcome::Opens},
    {"Ipv6LiteralOpens", "https://[2001:db8::1]:443/join", LinkOutcome::Opens},
    {"APortWithoutAHostIsRefused", "https://:443/", LinkOutcome::Refused},
    {"ANonBreakingSpaceInTheHostIsRefused", "https://qm\u00a0qq.com/", LinkOutcome::Refused},
    {"DotsWithoutLabelsAreRefused", "https://.../", LinkOutcome::Refused},
    {"ABackslashedUserPartIsRefused", "https://a\\@b/", LinkOutcome::Refused},
    {"AUserPartIsRefused", "https://someone@qm.qq.com/", LinkOutcome::Refused},
    {"TheSchemeAloneIsRefused", "https://", LinkOutcome::Refused},
    {"ABadPortIsRefused", "https://qm.qq.com:65536/", LinkOutcome::Refused},
    {"AnUnclosedIpv6LiteralIsRefused", "https://[2001:db8::1/", LinkOutcome::Refused},
    {"AHyphenEndingALabelIsRefused", "https://qm-.qq.com/", LinkOutcome::Refused},
};

class GroupChatLinkTest : public SettingScreenFixture, public ::testing::WithParamInterface<LinkCase> {
protected:
    // Gives each case its own invite_url, so the link goes through the app's settings and is not
    // handed to the button directly.
    void ChangeSettings(std::string& settings) override
    {
        AppSettings::Set(settings, "invite_url", "'" + std::string(GetParam().link) + "'");
    }
};

} // namespace

TEST_P(GroupChatLinkTest, OnlyASecureLinkReachesTheUrlOpener)
{
    const LinkCase& c = GetParam();
    const std::string before = "https://before.invalid/";
    // Sets the remembered address to a known value; without it a refused link could not be told
    // from one that was opened.
    engine::Platform::OpenURL(before);   // headless: only remembered
    OpenSettings();
    size_t errorsBefore = log.Errors().size();
    Tap("Sheet/QQBtn");
    auto errors = log.Errors();
    // Skips the first errorsBefore entries, so only errors caused by the tap are searched.
    bool refusalLogged = std::any_of(errors.begin() + long(errorsBefore), errors.end(), [](const std::string& e) {
        return e.find("the group chat link is not a https address, refused->") != std::string::npos;
    });
    switch (c.outcome) {
    case LinkOutcome::Opens:
        EXPECT_EQ(engine::Platform::LastOpenedURL(), c.link);
        // An empty string from TipShown stands for no tip here: an opened link is silent.
        EXPECT_EQ(TipShown(), "");
        EXPECT_FALSE(refusalLogged);
        break;
    case LinkOutcome::TipsNoGroupChat:
        EXPECT_EQ(engine::Platform::LastOpenedURL(), before);
        EXPECT_EQ(TipShown(), SettingPanel::NoGroupChatTip);
        EXPECT_FALSE(refusalLogged);
        break;
    case LinkOutcome::Refused:
        EXPECT_EQ(engine::Platform::LastOpenedURL(), before);
        EXPECT_EQ(TipShown(), SettingPanel::RefusedLinkTip);
        // A refusal is told twice, to the user by the tip and to the developer by the log entry.
        EXPECT_TRUE(refusalLogged);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Links, GroupChatLinkTest, ::testing::ValuesIn(linkCases), CaseName{});

// Uses the fixture without a ChangeSettings override of its own, unlike the link tests above.
TEST_F(SettingPanelTest, TheShippedSettingsSetUpNoGroupChat)
{
    EXPECT_EQ(GroupChatLink::Configured(), "");
}

TEST_F(SettingPanelTest, TheFeedbackPageOpensFromTheMainScreenAndCloses)
{
    Press("Top/FeedBackBtn");
    engine::SceneObject* feed = engine::Scene::Find("Game/UIRoot/SecondLayer/FeedPanel");
    ASSERT_NE(feed, nullptr);
    EXPECT_TRUE(feed->ActiveInHierarchy());
    PressObject(feed->Find("Sheet/CloseBtn"), "CloseBtn");
    // Inactive at once, but the object is destroyed only later, so feed must not be used after the
    // wait below.
    EXPECT_FALSE(feed->ActiveInHierarchy());
    Seconds(0.3);
    EXPECT_EQ(engine::Scene::Find("Game/UIRoot/SecondLayer/FeedPanel"), nullptr) << "destroyed on close";
    Press();
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "1") << "the main screen takes strikes again";
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}
