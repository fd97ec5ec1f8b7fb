// The merit history's rows on their way through the record's writer: rows of
// snapshots that a later one took the place of are stored with it, rows go
// with the mirror on the calling thread while writes wait for the disk, and
// the store's own connection reads what the writer committed.
#include "app/data/StoreFixture.h"
#include "app/data/StoredHistory.h"
#include "app/data/StoreVersions.h"
#include "app/data/UserDataManager.h"
#include "support/FaultyFileCalls.h"
#include "support/GatedSyncs.h"
#include "support/StoreObstacles.h"

#include <map>

namespace {

class MeritHistoryWriterTest : public StoreFixture {};

} // namespace

TEST_F(MeritHistoryWriterTest, RowsOfSnapshotsTakenOverByALaterOneAreStoredWithIt)
{
    StandOn({2026, 5, 5, 23, 59, 0});
    Manager().UpdateLastTimestamp();
    Manager().Flush();
    {
        GatedSyncs disk;
        Manager().UpdateDayValue(1);
        disk.WaitForTheFirstSync(); // the writer holds this strike's snapshot
        Manager().UpdateDayValue(1, MeritSource::AutoStrike);
        Manager().UpdateDayValue(1000, MeritSource::Grant); // both wait; this one takes the other's place
        StandOn({2026, 5, 6, 0, 0, 30});
        Manager().UpdateDayValue(2); // the next day's row, in place of them all
        disk.Open();
        // The end waits for the writer and writes nothing of its own; the
        // store's connection stays open through the writer's commits.
        Manager().Release();
    }
    const int first = MeritDay::DayOf(2026, 5, 5), next = first + 1;
    const std::map<int, MeritDay> expected = {{first, {first, 1, 1, 1000}}, {next, {next, 2, 0, 0}}};
    EXPECT_EQ(StoredHistory(), expected);
}

TEST_F(MeritHistoryWriterTest, WhileWritesWaitForTheDiskEachStrikesRowIsStoredBeforeItReturns)
{
    Manager().UpdateDayValue(1);
    Manager().Flush();
    const std::optional<FileFault> failingSync = FileFaultNamed("IoErrorOnSync");
    ASSERT_TRUE(failingSync);
    FaultyFileCalls disk(*failingSync);
    Manager().UpdateDayValue(1);
    Manager().Flush(); // the writer's sync fails: the mirror holds the newer record
    ASSERT_TRUE(StoreVersions::Read("woodenfish.tavvel").value_or(StoreVersions{}).MirrorIsNewer());

    const int today = MeritDay::DayOf(2026, 5, 5);
    for (std::int64_t strikes = 3; strikes <= 5; ++strikes) {
        Manager().UpdateDayValue(1);
        EXPECT_EQ(StoredHistory().at(today).strikes, strikes) << "committed with the mirror before the strike returned";
    }
}

namespace {

// Ends this run of the app; the next Manager() starts the next one from disk.
} // namespace

TEST_F(MeritHistoryWriterTest, EachSourceKeepsItsOwnCountThroughRestarts)
{
    Manager().UpdateDayValue(3);
    Manager().UpdateDayValue(2, MeritSource::AutoStrike);
    Manager().UpdateDayValue(1000, MeritSource::Grant);
    Manager().Flush();
    Restart();
    Manager().Flush();
    Restart();
    Manager().Flush();

    const int today = MeritDay::DayOf(2026, 5, 5);
    const std::map<int, MeritDay> expected = {{today, {today, 3, 2, 1000}}};
    EXPECT_EQ(StoredHistory(), expected) << "a start-up catch-up adds nothing to a row that holds the day's count";
    EXPECT_EQ(StoredHistory().at(today).Merit(), Manager().DayValue());
}

TEST_F(MeritHistoryWriterTest, RowsRefusedWhileTheDatabaseIsLockedAreStoredAtTheFlush)
{
    StoreObstacles obstacles(FilePath(), folder.Path() + "/prefs.sqlite");
    for (int i = 0; i < 4; ++i)
        Manager().UpdateDayValue(1);
    Manager().Flush();
    obstacles.BlockMirror();
    Manager().UpdateDayValue(1, MeritSource::AutoStrike);
    Manager().Flush();
    obstacles.UnblockMirror();
    Manager().Flush();

    const int today = MeritDay::DayOf(2026, 5, 5);
    const std::map<int, MeritDay> expected = {{today, {today, 4, 1, 0}}};
    EXPECT_EQ(StoredHistory(), expected) << "before any restart";
}

TEST_F(MeritHistoryWriterTest, StrikesWhileTheDatabaseWasLockedAtStartJoinTheHistory)
{
    for (int i = 0; i < 11; ++i)
        Manager().UpdateDayValue(1);
    Manager().Flush();
    Restart();

    StoreObstacles obstacles(FilePath(), folder.Path() + "/prefs.sqlite");
    obstacles.BlockMirror(); // another process holds the database as the app starts
    EXPECT_EQ(Manager().DayValue(), 11);
    for (int i = 0; i < 3; ++i)
        Manager().UpdateDayValue(1);
    obstacles.UnblockMirror();
    Manager().UpdateDayValue(1);
    Manager().Flush();

    const int today = MeritDay::DayOf(2026, 5, 5);
    EXPECT_EQ(Manager().DayValue(), 15);
    ASSERT_EQ(StoredHistory().count(today), 1u);
    EXPECT_EQ(StoredHistory().at(today).Merit(), 15) << "none of the day's strikes is lost from the history";
    Restart();
    EXPECT_EQ(StoredHistory().at(today).Merit(), Manager().DayValue());
}
