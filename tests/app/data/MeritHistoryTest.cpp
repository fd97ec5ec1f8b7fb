// The merit history beside the player record: one row a local day, the kinds
// of merit apart, kept through restarts, in step with the record's own day
// rule when the clock is turned back, and written only with the record.
#include "app/data/HistoryTable.h"
#include "app/data/MeritHistory.h"
#include "app/data/StoreFixture.h"
#include "app/data/StoredHistory.h"
#include "app/data/UserDataManager.h"
#include "support/CaseNames.h"

#include "engine/storage/KeyValueStore.h"

#include <map>

using engine::LogType;

namespace {

class MeritHistoryTest : public StoreFixture {
protected:
    // A start of the app, as the loading screen runs it.
    static void Start() { Manager().UpdateLastTimestamp(); }
    static std::map<int, MeritDay> Stored() { return StoredHistory(); }
    static int Day(int year, int month, int dayOfMonth) { return MeritDay::DayOf(year, month, dayOfMonth); }
};

} // namespace

TEST_F(MeritHistoryTest, StrikesOnTwoLocalDaysLandOnTwoRowsThatOutliveARestart)
{
    engine::TimeZone::Use("Asia/Shanghai");
    StandOn({2026, 5, 5, 23, 59, 0});
    Start();
    Manager().UpdateDayValue(1);
    Manager().UpdateDayValue(1, MeritSource::AutoStrike);
    Manager().UpdateDayValue(1000, MeritSource::Grant);
    // Past local midnight with the app still open: the next strike is the next day's.
    StandOn({2026, 5, 6, 0, 0, 30});
    Manager().UpdateDayValue(1);
    Manager().UpdateDayValue(1);
    Restart();

    const std::map<int, MeritDay> expected = {
        {Day(2026, 5, 5), {Day(2026, 5, 5), 1, 1, 1000}},
        {Day(2026, 5, 6), {Day(2026, 5, 6), 2, 0, 0}},
    };
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(Manager().HistoryDays(), expected);
    EXPECT_EQ(Manager().DayValue(), 2) << "the record's day and the history's agree";
}

TEST_F(MeritHistoryTest, ClearingTheDayCounterKeepsTheDaysRow)
{
    Start();
    Manager().UpdateDayValue(5);
    Manager().ResetDayValue();
    Manager().UpdateDayValue(2);
    Restart();
    EXPECT_EQ(Manager().DayValue(), 2);
    ASSERT_EQ(Manager().HistoryDays().size(), 1u);
    EXPECT_EQ(Manager().HistoryDays().begin()->second.strikes, 7);
}

TEST_F(MeritHistoryTest, SpendingMeritIsNoPartOfTheHistory)
{
    Start();
    Manager().UpdateDayValue(60);
    Manager().SpendOnPrayData(30, 1, 60, 0, 0);
    Manager().UpdateTotalVaue(-10);
    Restart();
    ASSERT_EQ(Manager().HistoryDays().size(), 1u);
    EXPECT_EQ(Manager().HistoryDays().begin()->second.Merit(), 60);
}

// The clock turned back: the row is the record's own day after the day rule,
// so a day is never split in two nor counted twice.
struct TurnedBack {
    const char* name;
    engine::LocalDateTime first;   // where the day started
    engine::LocalDateTime back;    // the clock after it was turned back, at a new start
    engine::LocalDateTime rowDay;  // the day the later strikes belong to
    int rows;                      // rows in the history afterwards
};

class MeritHistoryClockBack : public MeritHistoryTest, public ::testing::WithParamInterface<TurnedBack> {};

TEST_P(MeritHistoryClockBack, StrikesStayOnTheRecordsDay)
{
    const TurnedBack& c = GetParam();
    StandOn(c.first);
    Start();
    Manager().UpdateDayValue(3);
    Restart();
    StandOn(c.back);
    Start();
    Manager().UpdateDayValue(4);
    Restart();

    const auto& days = Manager().HistoryDays();
    EXPECT_EQ(int(days.size()), c.rows);
    const int later = MeritDay::DayOf(c.rowDay);
    ASSERT_TRUE(days.contains(later));
    const std::int64_t expected = later == MeritDay::DayOf(c.first) ? 7 : 4;
    EXPECT_EQ(days.at(later).strikes, expected);
    EXPECT_EQ(Manager().DayValue(), expected) << "the record's day count agrees with its row";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeritHistoryClockBack,
    ::testing::Values(
        // The same date an hour earlier: one day, one row.
        TurnedBack{"AnHourBackOnTheSameDay", {2026, 3, 15, 14, 0, 0}, {2026, 3, 15, 13, 0, 0}, {2026, 3, 15, 0, 0, 0}, 1},
        // An earlier day of the same month: the day rule keeps the record's day.
        TurnedBack{"ADayBackInTheSameMonth", {2026, 3, 15, 9, 0, 0}, {2026, 3, 14, 9, 0, 0}, {2026, 3, 15, 0, 0, 0}, 1},
        // An earlier month with a smaller day: still the record's day.
        TurnedBack{"AMonthBackToASmallerDay", {2026, 3, 15, 9, 0, 0}, {2026, 2, 10, 9, 0, 0}, {2026, 3, 15, 0, 0, 0}, 1},
        // An earlier month with a later day: still the record's day.
        TurnedBack{"AMonthBackToALaterDay", {2026, 3, 15, 9, 0, 0}, {2026, 2, 20, 9, 0, 0}, {2026, 3, 15, 0, 0, 0}, 1},
        // A year back to a later month and day: still the record's day.
        TurnedBack{"AYearBackToALaterDay", {2027, 1, 3, 9, 0, 0}, {2026, 12, 2, 9, 0, 0}, {2027, 1, 3, 0, 0, 0}, 1}),
    CaseName());

TEST_F(MeritHistoryTest, ARowIsWrittenOnlyWithTheRecordsMirror)
{
    Start();
    Manager().UpdateDayValue(1);
    Manager().Flush();
    ASSERT_EQ(Stored().size(), 1u);
    // A mirror that refuses the write takes the row down with it; the next
    // write that reaches the mirror brings the row up to date.
    ASSERT_TRUE(engine::KeyValueStore::Run({{"CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'full'); END", {}}}));
    ASSERT_TRUE(engine::KeyValueStore::Run({{"CREATE TRIGGER refuse_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'full'); END", {}}}));
    Manager().UpdateDayValue(1);
    Manager().UpdateDayValue(1);
    Manager().Flush();
    EXPECT_EQ(Stored().begin()->second.strikes, 1);
    ASSERT_TRUE(engine::KeyValueStore::Run({{"DROP TRIGGER refuse", {}}, {"DROP TRIGGER refuse_update", {}}}));
    Manager().UpdateSound(0);
    Manager().Flush();
    EXPECT_EQ(Stored().begin()->second.strikes, 3);
}

TEST_F(MeritHistoryTest, AStartCatchesTheDaysRowUpWithTheRecord)
{
    Start();
    Manager().UpdateDayValue(4);
    Manager().UpdateDayValue(1, MeritSource::AutoStrike);
    Manager().Flush();
    // As a kill between the record's file and its mirror leaves it: the row
    // one write behind the record.
    ASSERT_TRUE(engine::KeyValueStore::Run({{"UPDATE merit_days SET automatic = 0", {}}}));
    Restart();
    EXPECT_EQ(Manager().DayValue(), 5);
    // The end of the manager writes nothing of its own; it waits for the
    // writer, which took the start's write.
    Restart();
    const int today = Day(2026, 5, 5);
    EXPECT_EQ(Stored().at(today), (MeritDay{today, 5, 0, 0})) << "stored at the start, counted as strikes";
    EXPECT_EQ(Manager().HistoryDays().at(today).Merit(), 5);

    // A cleared day count is below its row: the row stays as it is.
    Manager().ResetDayValue();
    Restart();
    EXPECT_EQ(Manager().HistoryDays().at(today).Merit(), 5);
}

TEST_F(MeritHistoryTest, ALaterWriteNeverLowersAStoredCount)
{
    const int day = Day(2026, 5, 5);
    ASSERT_TRUE(engine::KeyValueStore::Run(HistoryTable::Writes({{day, 10, 2, 1000}})));
    // Rows counted from nothing (the table could not be read) go in as the larger.
    ASSERT_TRUE(engine::KeyValueStore::Run(HistoryTable::Writes({{day, 3, 5, 0}})));
    EXPECT_EQ(Stored().at(day), (MeritDay{day, 10, 5, 1000}));
    // The same rows twice change nothing.
    ASSERT_TRUE(engine::KeyValueStore::Run(HistoryTable::Writes({{day, 3, 5, 0}})));
    EXPECT_EQ(Stored().at(day), (MeritDay{day, 10, 5, 1000}));
}

TEST_F(MeritHistoryTest, ChangedDaysStayChangedUntilTheirCountsWereStored)
{
    MeritHistory history;
    const int day = Day(2026, 5, 5);
    history.Add(day, MeritSource::Strike, 1);
    history.Add(day - 1, MeritSource::Grant, 1000);
    const std::vector<MeritDay> snapshot = history.Changed();
    ASSERT_EQ(snapshot.size(), 2u);
    history.Add(day, MeritSource::Strike, 1); // changed again while the snapshot was on its way
    history.MarkStored(snapshot);
    ASSERT_EQ(history.Changed().size(), 1u);
    EXPECT_EQ(history.Changed()[0], (MeritDay{day, 2, 0, 0}));
    history.Add(day, MeritSource::Strike, 0);
    history.Add(day, MeritSource::Strike, -5);
    EXPECT_EQ(history.Days().at(day).strikes, 2) << "only merit gained counts";
}

TEST_F(MeritHistoryTest, AStartOverALongHistoryReadsOnlyItsDayAndLosesNoneOfTheRest)
{
    const int today = Day(2026, 5, 5);
    std::vector<MeritDay> years;
    for (int day = today - 3650; day <= today; ++day)
        years.push_back({day, 10, 1, 0});
    ASSERT_TRUE(engine::KeyValueStore::Run(HistoryTable::Writes(years)));
    // A damaged row far back warns only when the whole table is read.
    ASSERT_TRUE(engine::KeyValueStore::Run({{"INSERT INTO merit_days VALUES('not a day', 1, 0, 0)", {}}}));
    Start();
    Manager().UpdateDayValue(2);
    EXPECT_EQ(log.Count(LogType::Warning), 0) << "the start read the whole table";

    // The strike went on from today's stored row, in memory and in the table.
    const std::map<int, MeritDay>& days = Manager().HistoryDays();
    EXPECT_EQ(log.Count(LogType::Warning), 1) << "every day is read once someone asks for all";
    EXPECT_EQ(days.size(), years.size());
    EXPECT_EQ(days.at(today), (MeritDay{today, 12, 1, 0}));
    EXPECT_EQ(days.at(today - 3650), (MeritDay{today - 3650, 10, 1, 0}));
    Manager().Flush();
    EXPECT_EQ(Stored().at(today), (MeritDay{today, 12, 1, 0}));
    Manager().UpdateDayValue(1);
    EXPECT_EQ(Manager().HistoryDays().at(today).strikes, 13) << "the whole read counts no day twice";
}
