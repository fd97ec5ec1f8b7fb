// The prayer screen through the real app: offerings spend merit and burn one
// minute per merit, free hours once merit has run out, stepping through the
// prayer objects, countdowns, candles and smoke, closing back to the main
// screen, and what goes wrong easily: long countdowns, slots burning out on an
// open screen, merit changing behind it, one stored write per offering, end
// times at the limit of the stamp, a table that has shrunk or is empty.
#include "app/screens/pray/PrayScreenFixture.h"

#include "app/core/GameTools.h"
#include "app/data/JsonDataTool.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/FileCalls.h"
#include "engine/storage/FileSystem.h"
#include "app/screens/pray/OfferingLight.h"

#include <limits>
#include <mutex>

using namespace std::chrono_literals;

namespace {

class PrayPanelTest : public PrayScreenFixture {};

// The last three fields describe the state after the final tap with no time gone by, so stored and
// shown give the same times in two forms: 6000 seconds is 01:40:00. A tap has to name a button
// that is on offer at that point: the candle and middle buttons while there is merit, the AD
// buttons of idle slots at 0.
struct OfferingCase {
    const char* name;
    std::int64_t merit;                 // before the taps
    std::vector<std::string> taps;      // buttons tapped in turn
    std::int64_t totalAfter;
    SecondsLeft stored;     // burning bought per slot, seconds
    const char* shown[3];               // the three countdowns
};

// Cases print as their names, so CTest lists them by name.
void PrintTo(const OfferingCase& c, std::ostream* os) { *os << c.name; }

class PrayOfferingTest : public PrayScreenFixture, public ::testing::WithParamInterface<OfferingCase> {};

// One offering takes at most 60 merit and burns 60 seconds for each. From 100, the first tap
// spends 60 for 3600 seconds and leaves 40; the second spends those 40 for 2400 more, so the slot
// holds 6000 and the total is 0. Three slots from 200 cost 180 and leave 20. The free rows start
// at 0 merit and get the same 3600 seconds.
const OfferingCase offeringCases[] = {
    {"HundredMeritBuyExactlyOneHour", 100, {"LeftCandleBtn"}, 40, {3600, 0, 0}, {"01:00:00", "00:00:00", "00:00:00"}},
    {"TheFortyLeftAddFortyMinutes", 100, {"LeftCandleBtn", "LeftCandleBtn"}, 0, {6000, 0, 0},
     {"01:40:00", "00:00:00", "00:00:00"}},
    {"TwentyFiveMeritBurnTheIncenseTwentyFiveMinutes", 25, {"MiddleBtn"}, 0, {0, 1500, 0},
     {"00:00:00", "00:25:00", "00:00:00"}},
    {"SixtyMeritLightTheRightCandleForAnHour", 60, {"RightCandleBtn"}, 0, {0, 0, 3600},
     {"00:00:00", "00:00:00", "01:00:00"}},
    {"EverySlotSpendsOnItsOwn", 200, {"LeftCandleBtn", "MiddleBtn", "RightCandleBtn"}, 20, {3600, 3600, 3600},
     {"01:00:00", "01:00:00", "01:00:00"}},
    {"AFreeHourLeavesTheTotalAlone", 0, {"LeftADBtn"}, 0, {3600, 0, 0}, {"01:00:00", "00:00:00", "00:00:00"}},
    {"EverySlotHasItsFreeHour", 0, {"LeftADBtn", "MiddleADBtn", "RightADBtn"}, 0, {3600, 3600, 3600},
     {"01:00:00", "01:00:00", "01:00:00"}},
};

// The returned name becomes part of the test's name, and GoogleTest needs it unique and without
// spaces or punctuation. A new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, PrayOfferingTest, ::testing::ValuesIn(offeringCases),
                         [](const ::testing::TestParamInfo<OfferingCase>& info) { return std::string(info.param.name); });

TEST_P(PrayOfferingTest, SpendsBurnsAndShowsIt)
{
    const OfferingCase& c = GetParam();
    // Merit goes in before the screen opens, so the buttons match it when the first tap comes.
    SetMerit(c.merit);
    OpenPray();
    for (const auto& button : c.taps)
        Tap(button);

    // The total is checked in three places: the user data, the prayer screen's label and the main
    // screen's counter. A handler that updated one and forgot another would show up here.
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), c.totalAfter);
    EXPECT_EQ(PrayTotal(), std::to_string(c.totalAfter));
    EXPECT_EQ(TotalShown(), std::to_string(c.totalAfter)) << "the main screen's counter follows";
    // No id is stored in this test, and the screen then opens on prayer object 1, so the offerings
    // are looked up under 1.
    EXPECT_EQ(StoredSecondsLeft(1), c.stored);
    EXPECT_EQ(LeftTime(), c.shown[0]);
    EXPECT_EQ(MiddleTime(), c.shown[1]);
    EXPECT_EQ(RightTime(), c.shown[2]);
    // Comparing with the bought seconds checks both directions: a paid slot must show its flame or
    // smoke, and an unpaid one must hide it.
    EXPECT_EQ(Shown("LeftCandle"), c.stored.left > 0);
    EXPECT_EQ(Shown("Smoke"), c.stored.middle > 0);
    EXPECT_EQ(Shown("RightCandle"), c.stored.right > 0);
    // Comparing against an empty list, rather than testing a count, makes a failure print the
    // logged messages.
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}

TEST_F(PrayPanelTest, OpensOnTheStoredObjectWithItsArtNameAndTotal)
{
    SetMerit(7);
    UserDataManager::Instance().UpdatePrayId(3);
    OpenPray();
    EXPECT_EQ(PrayTotal(), "7");
    // The id is padded to three digits and given a letter: 3 makes 003a for the title, taken from
    // the Pray atlas, and 003b for the large picture, loaded as a resource.
    EXPECT_EQ(PrayFind("Title")->GetComponent<engine::Image>()->GetSprite(), AtlasManager::Instance().LoadSprite("Pray", "003a"));
    EXPECT_EQ(PrayFind("PrayImage")->GetComponent<engine::Image>()->GetSprite(), engine::Resources::LoadSprite("Pray/003b"));
    // If the picture could not be loaded, both sides of the comparison above could be null and
    // still be equal. This line makes missing art fail.
    EXPECT_NE(PrayFind("PrayImage")->GetComponent<engine::Image>()->GetSprite(), nullptr);
    EXPECT_EQ(PrayText("NamePlate/PrayName"), ConfigData::Instance().GetPrayConfigure(3)->name);
    for (const char* button : {"LeftCandleBtn", "MiddleBtn", "RightCandleBtn"})
        EXPECT_TRUE(Shown(button)) << button;
    for (const char* button : {"LeftADBtn", "MiddleADBtn", "RightADBtn"})
        EXPECT_FALSE(Shown(button)) << button;
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}

TEST_F(PrayPanelTest, WithoutMeritIdleSlotsOfferAFreeHourAndBurningOnesSayMeritIsSpent)
{
    // Exactly one full offering: the tap on the left slot leaves it burning and the total at 0,
    // which puts a burning slot beside two idle ones.
    SetMerit(60);
    OpenPray();
    Tap("LeftCandleBtn"); // the last 60 merit
    ASSERT_EQ(UserDataManager::Instance().TotalValue(), 0);

    EXPECT_TRUE(Shown("LeftCandleBtn")) << "a burning slot keeps its offering button";
    EXPECT_FALSE(Shown("LeftADBtn"));
    for (const char* slot : {"Middle", "Right"}) {
        // The middle slot's offering button has no Candle in its name, unlike the other two, so it
        // can't be built from the slot's name as the AD buttons are.
        EXPECT_FALSE(Shown(std::string(slot) == "Middle" ? "MiddleBtn" : "RightCandleBtn")) << slot;
        EXPECT_TRUE(Shown(std::string(slot) + "ADBtn")) << slot;
    }

    // The button is still there on a burning slot, so the refusal has to come from the tap's
    // handler: it shows the tip and must leave total, end times and countdown alone.
    Tap("LeftCandleBtn");
    EXPECT_EQ(TipShown(), "功德已经用完");
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), 0);
    EXPECT_EQ(StoredSecondsLeft(1), (SecondsLeft{3600, 0, 0})) << "nothing else changes";
    EXPECT_EQ(LeftTime(), "01:00:00");
}

// Ids count from 1. The starting id is stored before the screen opens, and the expected one is
// read back from the user data after a single tap.
struct StepCase {
    const char* name;
    int from;
    const char* button;
    int to;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class PrayStepTest : public PrayScreenFixture, public ::testing::WithParamInterface<StepCase> {};

// Both wraps and one ordinary step each way. The wraps name 5 as the last id, so they hold just
// for a table of five rows.
const StepCase stepCases[] = {
    {"RightFromTheLastWrapsToTheFirst", 5, "RightBtn", 1},
    {"LeftFromTheFirstWrapsToTheLast", 1, "LeftBtn", 5},
    {"RightStepsUpByOne", 2, "RightBtn", 3},
    {"LeftStepsDownByOne", 4, "LeftBtn", 3},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrayStepTest, ::testing::ValuesIn(stepCases),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_P(PrayStepTest, StepsThroughTheTableAndShowsTheNewObject)
{
    const StepCase& c = GetParam();
    // The cases are written for five rows. Stopping here tells a changed table apart from broken
    // stepping.
    ASSERT_EQ(ConfigData::Instance().PrayArr().size(), 5u) << "the shipped table";
    UserDataManager::Instance().UpdatePrayId(c.from);
    OpenPray();
    Tap(c.button);
    EXPECT_EQ(UserDataManager::Instance().PrayId(), c.to);
    // Two fixed zeros give the right three digits for ids up to 9 only; 10 would become 0010.
    const std::string number = "00" + std::to_string(c.to);
    EXPECT_EQ(PrayFind("Title")->GetComponent<engine::Image>()->GetSprite(), AtlasManager::Instance().LoadSprite("Pray", number + "a"));
    EXPECT_EQ(PrayFind("PrayImage")->GetComponent<engine::Image>()->GetSprite(), engine::Resources::LoadSprite("Pray/" + number + "b"));
    EXPECT_EQ(PrayText("NamePlate/PrayName"), ConfigData::Instance().GetPrayConfigure(c.to)->name);
}

TEST_F(PrayPanelTest, AnObjectNeverLitShowsNoCountdownCandleOrSmokeAndTheLitOneBurnsOn)
{
    // Three offerings cost 180, so 200 is enough to light all three slots of object 1 before
    // stepping to object 2.
    SetMerit(200);
    OpenPray();
    Tap("LeftCandleBtn");
    Tap("MiddleBtn");
    Tap("RightCandleBtn");
    Tap("RightBtn");
    ASSERT_EQ(UserDataManager::Instance().PrayId(), 2);
    EXPECT_EQ(LeftTime(), "00:00:00");
    EXPECT_EQ(MiddleTime(), "00:00:00");
    EXPECT_EQ(RightTime(), "00:00:00");
    EXPECT_FALSE(Shown("LeftCandle"));
    EXPECT_FALSE(Shown("Smoke"));
    EXPECT_FALSE(Shown("RightCandle"));
    EXPECT_FALSE(UserDataManager::Instance().GetPrayData(2)) << "no record until its first offering";
    // The ten minutes pass while object 2 is on the screen. Its countdown must stay at zero, and
    // object 1, seen again below, must have burnt on: 60 minutes less 10 is 00:50:00 in each slot.
    AdvanceClock(10min);
    EXPECT_EQ(LeftTime(), "00:00:00");

    Tap("LeftBtn");
    EXPECT_EQ(LeftTime(), "00:50:00");
    EXPECT_EQ(MiddleTime(), "00:50:00");
    EXPECT_EQ(RightTime(), "00:50:00");
    EXPECT_TRUE(Shown("LeftCandle"));
    EXPECT_TRUE(Shown("Smoke"));
    EXPECT_TRUE(Shown("RightCandle"));
}

TEST_F(PrayPanelTest, CountdownsFollowTheClockBrightWhileBurningAndTheCandleGoesOutAtItsEnd)
{
    SetMerit(100);
    OpenPray();
    auto colorOf = [](const char* path) { return PrayFind(path)->GetComponent<engine::Text>()->GetColor(); };
    EXPECT_EQ(colorOf("LeftPlate/LeftTime"), PrayPanel::IdleTimeColor);
    Tap("LeftCandleBtn");
    // The three steps of the clock, 1 s, 59 min and 59 s, add up to exactly the 3600 seconds
    // bought. The checks in between look at the first second, the last minute and the end itself.
    AdvanceClock(1s);
    EXPECT_EQ(LeftTime(), "00:59:59");
    EXPECT_EQ(colorOf("LeftPlate/LeftTime"), PrayPanel::BurningTimeColor);
    EXPECT_EQ(colorOf("MiddlePlate/MiddleTime"), PrayPanel::IdleTimeColor);
    AdvanceClock(59min);
    EXPECT_EQ(LeftTime(), "00:00:59");
    EXPECT_TRUE(Shown("LeftCandle"));
    AdvanceClock(59s);
    // The end time counts as burnt out, not as a last burning second: with 0 seconds left the
    // candle is hidden and the colour is the idle one again.
    EXPECT_EQ(LeftTime(), "00:00:00") << "at its end time the slot is idle";
    EXPECT_FALSE(Shown("LeftCandle"));
    EXPECT_EQ(colorOf("LeftPlate/LeftTime"), PrayPanel::IdleTimeColor);
}

TEST_F(PrayPanelTest, FlamesFlickerAndSmokeRisesOnlyWhileTheirSlotsBurn)
{
    SetMerit(200);
    OpenPray();
    // The flame and the smoke are fetched once and watched before, during and after burning, so
    // the checks at the end are about the same objects that were seen moving.
    engine::SceneObject* flame = PrayFind("LeftCandle/Flame");
    auto* puffs = PrayFind("Smoke/PuffsMiddle")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(flame, nullptr);
    ASSERT_NE(puffs, nullptr);
    EXPECT_FALSE(engine::Tweens::IsTweening(flame));
    EXPECT_EQ(puffs->ParticleCount(), 0);

    Tap("LeftCandleBtn");
    Tap("MiddleBtn");
    Seconds(0.2);
    // Motion is judged by comparing two moments 0.2 seconds apart, not by exact values, so the
    // flicker can be retuned without touching this test.
    const engine::Vector3 first = flame->LocalScale();
    const float firstAngle = flame->LocalEulerAngles().z;
    Seconds(0.2);
    EXPECT_NE(flame->LocalScale().y, first.y) << "the flame breathes";
    EXPECT_NE(flame->LocalEulerAngles().z, firstAngle) << "and sways";
    EXPECT_GT(puffs->ParticleCount(), 3) << "smoke is rising as soon as the incense shows";
    const float drift = puffs->Settings().gravity.x;
    Seconds(1.0);
    EXPECT_NE(puffs->Settings().gravity.x, drift) << "the draught turns";

    // The whole hour is over, so both slots have burnt out. The flame must be back at its resting
    // scale, not frozen in the middle of a flicker, and the smoke must be stopped with no particle
    // left.
    AdvanceClock(1h);
    EXPECT_FALSE(Shown("LeftCandle"));
    EXPECT_FALSE(engine::Tweens::IsTweening(flame)) << "no motion left behind on an idle slot";
    EXPECT_EQ(flame->LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(puffs->ParticleCount(), 0);
    EXPECT_FALSE(puffs->IsPlaying());
}

TEST_F(PrayPanelTest, CloseHidesTheScreenAndTheMainScreenIsAsItWas)
{
    SetMerit(5);
    Frames(1);
    const std::string dayBefore = DayShown();
    OpenPray();
    Tap("CloseBtn");
    // The closed view is inactive but still found, which is what lets the second opening below
    // show the same view.
    EXPECT_FALSE(PrayRoot()->ActiveSelf());
    EXPECT_TRUE(engine::Scene::Find(PanelPath)->ActiveInHierarchy());
    EXPECT_EQ(TotalShown(), "5");
    EXPECT_EQ(DayShown(), dayBefore);
    // One strike adds 1, so 5 becomes 6. The short wait lets the strike be counted before the
    // total is read.
    Press();
    Seconds(0.2);
    EXPECT_EQ(TotalShown(), "6") << "the fish strikes again";

    OpenPray();
    EXPECT_TRUE(PrayRoot()->ActiveSelf()) << "the same view opens again";
    EXPECT_EQ(PrayTotal(), "6");
}

TEST_F(PrayPanelTest, AClosedScreenRestsAndIsUpToDateWhenItOpensAgain)
{
    SetMerit(60);
    OpenPray();
    Tap("LeftCandleBtn");
    engine::SceneObject* flame = PrayFind("LeftCandle/Flame");
    ASSERT_TRUE(engine::Tweens::IsTweening(flame));
    Tap("CloseBtn");
    EXPECT_FALSE(engine::Tweens::IsTweening(flame)) << "no motion on a closed screen";
    // The clock moves while the screen is closed. Of the 60 minutes bought, 30 remain at the next
    // opening, and the second half hour below uses them up.
    AdvanceClock(30min);

    OpenPray();
    EXPECT_EQ(LeftTime(), "00:30:00");
    EXPECT_TRUE(Shown("LeftCandle"));
    EXPECT_TRUE(engine::Tweens::IsTweening(flame));
    Tap("CloseBtn");
    AdvanceClock(30min);
    OpenPray();
    EXPECT_EQ(LeftTime(), "00:00:00") << "burnt out while closed";
    EXPECT_FALSE(Shown("LeftCandle"));
    EXPECT_TRUE(Shown("LeftADBtn")) << "no merit: the free hour";
}

TEST_F(PrayPanelTest, APressOnTheScreenDoesNotStrikeTheFishBehindIt)
{
    // No merit is set, so the total starts at 0 and a single strike getting through would show.
    // Both ways of striking are tried, a press on the picture and the space key, and 0.3 seconds
    // leave time for a strike to count.
    OpenPray();
    PressObject(PrayFind("PrayImage"), "PrayImage");
    PressKey(engine::Key::Space);
    Seconds(0.3);
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), 0);
}

TEST_F(PrayPanelTest, TheSettingsButtonOpensTheSettingsScreenOverIt)
{
    OpenPray();
    // Drops what was logged up to here, so the error check below is about opening the settings
    // alone.
    log.Clear();
    Tap("SettingBtn");
    engine::SceneObject* settings = engine::Scene::Find("Game/UIRoot/ThirdLayer/SettingPanel");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->ActiveInHierarchy());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    EXPECT_TRUE(Shown("CloseBtn")) << "the prayer screen stays";
}

// Mended: 25 hours left showed 01:00:00.
TEST_F(PrayPanelTest, ACountdownOverADayShowsItsHoursInFull)
{
    // 25 offerings of 60 merit cost exactly 1500 and buy 25 hours. Taking off an hour and a half
    // then brings the countdown back under a day, to 23:30:00.
    SetMerit(1500);
    OpenPray();
    for (int i = 0; i < 25; ++i)
        Tap("LeftCandleBtn");
    EXPECT_EQ(LeftTime(), "25:00:00");
    AdvanceClock(1h + 30min);
    EXPECT_EQ(LeftTime(), "23:30:00");
}

// Mended: a slot burning out on an open screen kept its offering button, so
// with no merit the free hour was not offered until something refreshed.
TEST_F(PrayPanelTest, ASlotBurningOutOnAnOpenScreenOffersTheFreeHourAtOnce)
{
    // Without merit the middle slot offers its free hour, so the burning slot here costs nothing
    // and the total stays 0 throughout.
    OpenPray();
    Tap("MiddleADBtn");
    AdvanceClock(59min + 59s);
    EXPECT_TRUE(Shown("MiddleBtn"));
    EXPECT_FALSE(Shown("MiddleADBtn"));
    // The last second runs out with no tap in between, so the buttons have to change places
    // through the screen's own update.
    AdvanceClock(1s);
    EXPECT_FALSE(Shown("Smoke"));
    EXPECT_TRUE(Shown("MiddleADBtn"));
    EXPECT_FALSE(Shown("MiddleBtn"));
    // A free hour taken after the end counts from now, so the full 01:00:00 shows.
    Tap("MiddleADBtn");
    EXPECT_EQ(MiddleTime(), "01:00:00");
}

// Mended: the shown total went stale while merit changed behind the screen.
TEST_F(PrayPanelTest, AutomaticStrikesBehindTheScreenMoveTheShownTotalAndTheButtons)
{
    OpenPray();
    ASSERT_TRUE(Shown("LeftADBtn"));
    Panel()->OnHandleContinueBtn(); // the main screen's automatic strikes, one a second
    // Long enough for one strike to fall due and finish its swing, with 0.05 seconds to spare, and
    // too short for a second. One more interval below brings the total to 2.
    Seconds(MainPanel::AutoSeconds + MainPanel::SwingSeconds + 0.05);
    EXPECT_EQ(PrayTotal(), "1");
    EXPECT_TRUE(Shown("LeftCandleBtn")) << "merit again: the offering buttons are back";
    EXPECT_FALSE(Shown("LeftADBtn"));
    Seconds(MainPanel::AutoSeconds);
    EXPECT_EQ(PrayTotal(), "2");
}

// Mended: the merit was stored spent before the offering was stored lit, so a
// process killed between the two writes lost the merit with no offering.
// Every record file swapped in on the way holds both or neither.
TEST_F(PrayPanelTest, EveryStoredRecordHoldsTheSpentMeritAndTheLitOfferingOrNeither)
{
    SetMerit(100);
    OpenPray();
    // Puts pending writes on disk before the file calls are replaced, so that the collected texts
    // come from the offering.
    UserDataManager::Instance().Flush();
    std::mutex mutex;
    std::vector<std::string> swappedIn; // the texts of the files put in the record's place
    engine::FileCalls calls = engine::FileCalls::System();
    // Reads the new file before the real call runs, since afterwards that name no longer holds it.
    // The lock allows for writes made on another thread.
    auto keep = [&](const char* from) {
        std::string error;
        std::lock_guard lock(mutex);
        swappedIn.push_back(engine::FileSystem::ReadAll(from, error).value_or(""));
    };
    // The real function is copied into the wrapper before the member is overwritten, so the
    // wrapper doesn't call itself. Both rename and exchange are wrapped because either can put a
    // new record in place.
    calls.rename = [keep, rename = calls.rename](const char* from, const char* to) { keep(from); return rename(from, to); };
    calls.exchange = [keep, exchange = calls.exchange](const char* from, const char* to) {
        keep(from);
        return exchange(from, to);
    };
    engine::FileCalls::Use(std::move(calls));
    Tap("LeftCandleBtn");
    UserDataManager::Instance().Flush();
    // The wrappers refer to the mutex and the list in this test, so they must be gone before it
    // ends. That is why this stands ahead of the first ASSERT, which returns early when it fails.
    engine::FileCalls::Use(engine::FileCalls::System());

    // With nothing collected the loop below would have nothing to check and the test would pass.
    ASSERT_FALSE(swappedIn.empty());
    const std::int64_t lit = LocalTimestamp::Now() + 3600;
    for (const std::string& text : swappedIn) {
        UserData stored;
        std::vector<std::string> problems;
        // The record is encrypted text behind a byte order mark, and the mark has to be cut off
        // before decrypting.
        const std::string plain = GameTools::Decrypt(text.substr(std::string(JsonDataTool::ByteOrderMark).size()));
        engine::JsonRecord::FromJson(engine::OrderedJson::parse(plain), stored, problems);
        const PrayData* entry = stored.GetPrayData(1);
        // 60 of the 100 merit are spent for 3600 seconds, so a lit offering belongs with a total
        // of 40. Any mix, such as 40 without the end time, matches neither line.
        const bool both = stored.totalValue == 40 && entry && entry->leftEndTime == lit;
        const bool neither = stored.totalValue == 100 && (!entry || entry->leftEndTime != lit);
        EXPECT_TRUE(both || neither) << "total " << stored.totalValue;
    }
    // The loop would also accept files that all hold the old state. This makes sure that the last
    // one holds the offering.
    EXPECT_EQ(JsonDataTool::ReadJson<UserData>("woodenfish.tavvel").totalValue, 40);
}

// Mended: an end time past the stamp's range wrapped into the past and turned
// a burning slot idle.
TEST_F(PrayPanelTest, AnEndTimeAtTheStampsLimitStaysThereAndKeepsBurning)
{
    // Creates the entry for object 1, so that the next line has something to write its end time
    // into.
    UserDataManager::Instance().UpdatePrayData(1, 0, 0, 0);
    // Only 60 seconds of room remain before the limit, while the offering adds 3600, so 3540 of
    // them don't fit and the end time must stop at Last.
    UserDataManager::Instance().GetPrayData(1)->leftEndTime = LocalTimestamp::Last - 60;
    SetMerit(60);
    OpenPray();
    Tap("LeftCandleBtn");
    EXPECT_EQ(UserDataManager::Instance().GetPrayData(1)->leftEndTime, LocalTimestamp::Last);
    EXPECT_TRUE(Shown("LeftCandle"));
    EXPECT_NE(LeftTime(), "00:00:00");
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), 0);
}

class PrayShrunkTableTest : public PrayScreenFixture {
protected:
    // Replaces the prayer table the app starts with, so the highest valid id here is 3.
    std::optional<std::vector<PrayConfigure>> PrayRows() const override { return ShippedRowsUpTo(3); }
};

struct ClampCase {
    const char* name;
    int stored;
    int shown;
};

void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class PrayClampTest : public PrayShrunkTableTest, public ::testing::WithParamInterface<ClampCase> {};

// With ids 1 to 3 valid, 5 is brought down to 3, and 0 and -4 come up to 1.
const ClampCase clampCases[] = {
    {"PastTheEndComesBackToTheLast", 5, 3},
    {"ZeroComesUpToTheFirst", 0, 1},
    {"BelowZeroComesUpToTheFirst", -4, 1},
    {"InsideStaysAsItIs", 2, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrayClampTest, ::testing::ValuesIn(clampCases),
                         [](const ::testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

// Mended: a stored prayId outside a shrunk table named art and offerings that do not exist.
TEST_P(PrayClampTest, AStoredIdOutsideTheTableIsBroughtIntoItOnRefresh)
{
    const ClampCase& c = GetParam();
    ASSERT_EQ(ConfigData::Instance().PrayArr().size(), 3u);
    UserDataManager::Instance().UpdatePrayId(c.stored);
    SetMerit(60);
    OpenPray();
    // Read from the user data, so the corrected id must be stored and not just used for the
    // picture.
    EXPECT_EQ(UserDataManager::Instance().PrayId(), c.shown);
    EXPECT_EQ(PrayFind("Title")->GetComponent<engine::Image>()->GetSprite(),
              AtlasManager::Instance().LoadSprite("Pray", "00" + std::to_string(c.shown) + "a"));
    Tap("LeftCandleBtn");
    EXPECT_EQ(StoredSecondsLeft(c.shown), (SecondsLeft{3600, 0, 0})) << "the offering goes to the object shown";
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}

TEST_F(PrayShrunkTableTest, SteppingWrapsAtTheTablesOwnEnd)
{
    UserDataManager::Instance().UpdatePrayId(3);
    OpenPray();
    Tap("RightBtn");
    EXPECT_EQ(UserDataManager::Instance().PrayId(), 1);
    Tap("LeftBtn");
    EXPECT_EQ(UserDataManager::Instance().PrayId(), 3);
}

class PrayEmptyTableTest : public PrayScreenFixture {
protected:
    // An optional that holds an empty list, which is not the same as an empty optional: the table
    // is replaced by one with no rows.
    std::optional<std::vector<PrayConfigure>> PrayRows() const override { return std::vector<PrayConfigure>{}; }
};

// Mended: with no prayer objects, stepping and offerings went on with ids of nothing.
TEST_F(PrayEmptyTableTest, SteppingAndOfferingsDoNothingAndSaySo)
{
    ASSERT_TRUE(ConfigData::Instance().PrayArr().empty());
    SetMerit(100);
    OpenPray();
    // Messages logged while opening are dropped, so the count at the end covers the taps alone.
    log.Clear();
    for (const char* button : {"RightBtn", "LeftBtn", "LeftCandleBtn", "MiddleBtn", "RightCandleBtn"})
        Tap(button);
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), 100);
    // The free-hour button is offered when merit has run out, so the total must drop to 0 before
    // that path can be tapped.
    SetMerit(0);
    ASSERT_TRUE(Shown("LeftADBtn"));
    Tap("LeftADBtn");
    EXPECT_EQ(UserDataManager::Instance().PrayId(), 1);
    EXPECT_FALSE(UserDataManager::Instance().GetPrayData(0));
    EXPECT_FALSE(UserDataManager::Instance().GetPrayData(1));
    EXPECT_EQ(LeftTime(), "00:00:00");
    EXPECT_FALSE(Shown("LeftCandle"));
    auto errors = log.Errors();
    // Five taps with merit and one free hour make six, one message for each refused tap.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "the pray table is empty"), 6) << ::testing::PrintToString(errors);
}

} // namespace
