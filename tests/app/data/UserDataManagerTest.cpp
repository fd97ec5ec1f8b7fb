/*
 * Exercises the player record's manager on a disk that works: counters, choices, offerings and the
 * day rule. The tests change a value through the manager, end the run with Restart, and read the
 * value again from what was stored. The clock is fixed and moves only when a test moves it, so
 * dates and remaining times can be compared exactly. Starting a new day is a call of its own,
 * UpdateLastTimestamp, which a test makes after a restart; loading the record does not apply the
 * rule. A listener on the total message records how often it came and which total was readable at
 * that moment.
 */
#include "app/data/UserDataManager.h"

#include "app/core/MessageManager.h"
#include "app/data/JsonDataTool.h"
#include "app/data/LocalTimestamp.h"
#include "app/data/StoreFixture.h"
#include "engine/json/JsonRecord.h"

#include <filesystem>
#include <functional>
#include <tuple>

using engine::LogType;

namespace {

class UserDataManagerTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        MessageManager::AddListener("OnHandleTotalMessage", totalListener);
    }
    void TearDown() override
    {
        // The listener writes into this fixture's members, so it must be removed while they still
        // exist.
        MessageManager::RemoveListener("OnHandleTotalMessage", totalListener);
        StoreFixture::TearDown();
    }

    // Ends this run of the app; the next Manager() starts the next one from disk.

    int totalMessages = 0;
    // What listeners see when the message arrives: the new total, already stored.
    std::int64_t totalSeen = -1;
    MessageManager::CallBack<> totalListener{[this] {
        ++totalMessages;
        // Asks the manager again while the message is being delivered, so a message posted before
        // the counter changed would show the old total.
        totalSeen = UserDataManager::Instance().TotalValue();
    }};
};

} // namespace

TEST_F(UserDataManagerTest, TheFirstStartStoresANewRecordAndASecondStartOnTheSameDayKeepsTheDayValue)
{
    EXPECT_EQ(Manager().TotalValue(), 0);
    EXPECT_EQ(Manager().WoodenFishID(), 1);
    EXPECT_EQ(Manager().Sound(), 1);
    EXPECT_EQ(Manager().ShowTip(), 0);
    // Only getters have run so far, so the file was created by loading the record and not by a
    // change.
    EXPECT_TRUE(std::filesystem::exists(FilePath()));

    Manager().UpdateLastTimestamp();
    Manager().UpdateDayValue(12);
    Restart();
    // Almost twelve hours later but still the same date: the day value depends on the calendar
    // day, not on the time passed.
    StandOn({2026, 5, 5, 23, 59, 0});
    Manager().UpdateLastTimestamp();
    EXPECT_EQ(Manager().DayValue(), 12);
    EXPECT_EQ(Manager().TotalValue(), 12);
}

TEST_F(UserDataManagerTest, MeritOperationsChangeTheCountersAndPostTheTotalMessage)
{
    struct Case {
        const char* name;
        std::int64_t day, total; // before
        std::function<void(UserDataManager&)> operation;
        std::int64_t dayAfter, totalAfter;
        int messages;
    };
    // UpdateDayValue raises both counters, UpdateTotalVaue only the total. Spending 60 of 30 stops
    // at 0 and not at -30, and still posts its message; the two resets post none.
    const Case cases[] = {
        {"UpdateDayValue(1)", 4, 10, [](UserDataManager& m) { m.UpdateDayValue(1); }, 5, 11, 1},
        {"UpdateDayValue(1000)", 4, 10, [](UserDataManager& m) { m.UpdateDayValue(1000); }, 1004, 1010, 1},
        {"UpdateTotalVaue(-60) of 30", 4, 30, [](UserDataManager& m) { m.UpdateTotalVaue(-60); }, 4, 0, 1},
        {"UpdateTotalVaue(-20) of 30", 4, 30, [](UserDataManager& m) { m.UpdateTotalVaue(-20); }, 4, 10, 1},
        {"ResetDayValue", 4, 30, [](UserDataManager& m) { m.ResetDayValue(); }, 0, 30, 0},
        {"ResetTotalValue", 4, 30, [](UserDataManager& m) { m.ResetTotalValue(); }, 4, 0, 0},
    };
    // Taken before StartUp creates the record. As the clock stands still, the record's reset time
    // equals it exactly.
    const std::int64_t created = LocalTimestamp::Now();
    Manager().StartUp();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters carry over from the previous case, so each case starts from zero.
        Manager().ResetDayValue();
        Manager().ResetTotalValue();
        Manager().UpdateDayValue(static_cast<int>(c.day));
        // The day value has already raised the total, so only the difference is added: for 4 and
        // 30 that is 26.
        Manager().UpdateTotalVaue(static_cast<int>(c.total - c.day));
        // Moves the clock so that an operation that wrongly stamped the record would show. Six
        // cases take it from 12:00 to 18:00, still on the same day.
        Advance(std::chrono::hours(1));
        // Cleared only now, because setting up the counters posts messages too.
        totalMessages = 0;
        totalSeen = -1;

        c.operation(Manager());
        EXPECT_EQ(Manager().DayValue(), c.dayAfter);
        EXPECT_EQ(Manager().TotalValue(), c.totalAfter);
        EXPECT_EQ(totalMessages, c.messages);
        // Where no message is expected totalSeen is still -1 and there is nothing to compare.
        if (c.messages) {
            EXPECT_EQ(totalSeen, c.totalAfter);
        }

        Restart();
        EXPECT_EQ(Manager().DayValue(), c.dayAfter) << "stored before the call returned";
        EXPECT_EQ(Manager().TotalValue(), c.totalAfter);
        // Deciphers the file without the manager, which shows what was really written.
        auto text = DecodeWithNettle(ReadFileBytes(FilePath()));
        ASSERT_TRUE(text);
        EXPECT_EQ(engine::OrderedJson::parse(*text)["lastTimestamp"].get<std::int64_t>(), created)
            << "no operation but the day rule moves the reset time";
    }
}

TEST_F(UserDataManagerTest, EveryChoiceIsStoredAtOnceAndPostsNothing)
{
    struct Case {
        const char* name;
        std::function<void(UserDataManager&, int)> set;
        std::function<int(UserDataManager&)> get;
    };
    const Case cases[] = {
        {"WoodenFish", [](UserDataManager& m, int v) { m.UpdateWoodenFish(v); }, [](UserDataManager& m) { return m.WoodenFishID(); }},
        {"SceneID", [](UserDataManager& m, int v) { m.UpdateSceneID(v); }, [](UserDataManager& m) { return m.SceneID(); }},
        {"TextID", [](UserDataManager& m, int v) { m.UpdateTextID(v); }, [](UserDataManager& m) { return m.TextID(); }},
        {"PrayId", [](UserDataManager& m, int v) { m.UpdatePrayId(v); }, [](UserDataManager& m) { return m.PrayId(); }},
        {"MusicId", [](UserDataManager& m, int v) { m.UpdateMusicId(v); }, [](UserDataManager& m) { return m.MusicId(); }},
        {"Sound", [](UserDataManager& m, int v) { m.UpdateSound(v); }, [](UserDataManager& m) { return m.Sound(); }},
        {"Vibrate", [](UserDataManager& m, int v) { m.UpdateVibrate(v); }, [](UserDataManager& m) { return m.Vibrate(); }},
        {"ShowTip", [](UserDataManager& m, int v) { m.UpdateShowTip(v); }, [](UserDataManager& m) { return m.ShowTip(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int value : {0, 7, -3}) { // nothing is validated
            c.set(Manager(), value);
            // Read once from the live record and again after the restart, so a value kept only in
            // memory would fail the second check.
            EXPECT_EQ(c.get(Manager()), value);
            Restart();
            EXPECT_EQ(c.get(Manager()), value);
        }
    }
    // The count has no value to set: each call adds one, so it is tested apart from the table.
    Manager().UpdatePlayGameCount();
    Manager().UpdatePlayGameCount();
    Restart();
    EXPECT_EQ(Manager().PlayGameCount(), 2);
    // Covers the whole test, with every choice and both counts.
    EXPECT_EQ(totalMessages, 0);
}

TEST_F(UserDataManagerTest, UpdateLastTimestampWritesEvenWithoutAReset)
{
    Manager().UpdateDayValue(3);
    ShowFrame();
    // Deleting the file makes the next write visible. The day has not changed, so nothing is
    // reset, and the file can return only if the call writes all the same.
    std::filesystem::remove(FilePath());
    Manager().UpdateLastTimestamp();
    ShowFrame();
    EXPECT_TRUE(std::filesystem::exists(FilePath()));
    Restart();
    EXPECT_EQ(Manager().DayValue(), 3);
}

TEST_F(UserDataManagerTest, TheDayValueStartsAgainOnTheFirstStartOfANewDay)
{
    // Set before the first Manager() call, so the new record's reset time falls on 31 December.
    StandOn({2026, 12, 31, 23, 59, 0});
    Manager().UpdateDayValue(50);
    Restart();
    // 23:59 plus two minutes is 00:01 on 1 January, so the day, month and year change together.
    Advance(std::chrono::minutes(2)); // the next start is past midnight

    Manager().UpdateLastTimestamp();
    EXPECT_EQ(Manager().DayValue(), 0);
    EXPECT_EQ(Manager().TotalValue(), 50);
    Restart();
    // The reset itself was stored; otherwise the 50 would be back.
    EXPECT_EQ(Manager().DayValue(), 0);
}

TEST_F(UserDataManagerTest, OfferingEntriesStayLiveAndTheirEndTimesSurviveARestart)
{
    // An offering that was never lit gives an empty handle, not an entry with zero times.
    EXPECT_FALSE(Manager().GetPrayData(7));
    Manager().UpdatePrayData(7, 3600, 0, 0);
    engine::Handle<PrayData> entry = Manager().GetPrayData(7);
    ASSERT_TRUE(entry);
    const std::int64_t end = entry->leftEndTime;
    // A first lighting counts from now: the end is the current time plus the 3600 seconds given.
    EXPECT_EQ(end, LocalTimestamp::Now() + 3600);

    for (int id = 100; id < 200; ++id) // appending others leaves the entry in place
        Manager().UpdatePrayData(id, 1, 1, 1);
    Manager().UpdatePrayData(7, 600, 0, 0);
    ASSERT_TRUE(entry);
    // Read through the handle taken before the hundred others were added, so it still refers to
    // the live entry and not to a copy.
    EXPECT_EQ(entry->leftEndTime, end + 600);

    Restart();
    EXPECT_FALSE(entry) << "the old run's record is gone: the handle reads empty";
    Advance(std::chrono::minutes(30));
    engine::Handle<PrayData> reloaded = Manager().GetPrayData(7);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->leftEndTime, end + 600);
    // 3600 + 600 seconds were bought and 30 minutes have passed: 4200 - 1800 = 2400 seconds, or 40
    // minutes.
    EXPECT_EQ(reloaded->leftEndTime - LocalTimestamp::Now(), 40 * 60) << "the count-down went on while closed";

    Manager().UpdatePrayData(7, 600, 0, 0);
    EXPECT_EQ(reloaded->leftEndTime, end + 1200) << "still burning: lengthened from its end";
    // Given 0 seconds, a time that already lies in the past becomes the present one, whereas the
    // left time above, still in the future, was lengthened from its own end.
    EXPECT_EQ(reloaded->middleTime, LocalTimestamp::Now()) << "never lit: moved up to now";
}

// Stamps past 2038-01-19 03:14:07 UTC (the 32-bit limit) keep their date
// through the store: the day rule and the offerings work on either side of it.
TEST_F(UserDataManagerTest, StampsAfter2038SurviveTheStoreAndTheDayRule)
{
    struct Case {
        const char* name;
        engine::LocalDateTime start, later;
        bool newDay;
    };
    // The first case crosses the signed 32-bit limit within one day. LongAfter crosses the
    // unsigned one, at 06:28:15 UTC on 7 February 2106, again without a new day. The other two
    // pass midnight by one second and must reset.
    const Case cases[] = {
        {"AcrossTheLimitOnOneDay", {2038, 1, 19, 3, 0, 0}, {2038, 1, 19, 23, 0, 0}, false},
        {"TheDayAfterTheLimit", {2038, 1, 19, 3, 0, 0}, {2038, 1, 20, 0, 0, 1}, true},
        {"LongAfter", {2106, 2, 7, 6, 28, 0}, {2106, 2, 7, 6, 29, 0}, false},
        {"TheLastYear", {9999, 12, 30, 12, 0, 0}, {9999, 12, 31, 0, 0, 1}, true},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case lights its own offering, so an entry left by an earlier case cannot lengthen
        // it.
        ++id;
        StandOn(c.start);
        Manager().UpdateLastTimestamp();
        // Clears what the previous case left, so the 5 added next is the whole day value.
        Manager().ResetDayValue();
        Manager().UpdateDayValue(5);
        Manager().UpdatePrayData(id, 3600, 0, 0);
        const std::int64_t stamped = LocalTimestamp::Now();
        Restart();

        StandOn(c.later);
        EXPECT_EQ(Manager().GetPrayData(id)->leftEndTime, stamped + 3600);
        Manager().UpdateLastTimestamp();
        EXPECT_EQ(Manager().DayValue(), c.newDay ? 0 : 5);
        Restart();
        // Reads the stored reset time past the manager, after the run that wrote it has ended.
        const engine::LocalDateTime reset = LocalTimestamp::ToLocal(JsonDataTool::ReadJson<UserData>("woodenfish.tavvel").lastTimestamp);
        const engine::LocalDateTime expected = c.newDay ? c.later : c.start;
        // Only the date is compared, since that is what the day rule goes by.
        EXPECT_EQ(std::tie(reset.year, reset.month, reset.day), std::tie(expected.year, expected.month, expected.day));
    }
    // An offering lit after the limit burns.
    StandOn({2040, 6, 1, 12, 0, 0});
    // The clock has gone back from 9999 to 2040, and the unused id 99 makes the end count from
    // now.
    Manager().UpdatePrayData(99, 600, 0, 0);
    EXPECT_EQ(Manager().GetPrayData(99)->leftEndTime - LocalTimestamp::Now(), 600);
}

TEST_F(UserDataManagerTest, AfterDisposeOperationsLogInsteadOfCrashing)
{
    Manager().UpdateDayValue(2);
    Manager().Dispose();
    log.Clear();
    totalMessages = 0;
    EXPECT_EQ(Manager().TotalValue(), 0);
    Manager().UpdateDayValue(1);
    EXPECT_FALSE(Manager().GetPrayData(1));
    // One error for each of the three calls above: the getter gives 0, the strike is dropped and
    // the offering reads empty.
    EXPECT_EQ(log.Count(LogType::Error, "the user data is disposed"), 3);
    EXPECT_EQ(totalMessages, 0);
    Restart();
    // The strikes made before Dispose are kept, and the one made after it is not.
    EXPECT_EQ(Manager().TotalValue(), 2);
}
