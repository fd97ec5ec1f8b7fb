// The record's writer thread: the latest of the snapshots that arrive while it
// works is the one stored, generations go up in the order of the writes, and
// a write on the calling thread goes after everything handed over before it.
// A snapshot's history rows commit with its mirror, or fail with it.
#include "app/data/RecordWriter.h"

#include "app/data/HistoryTable.h"
#include "app/data/RecordWriterFixture.h"
#include "engine/storage/FileCalls.h"
#include "engine/storage/FileSystem.h"
#include "support/CaseNames.h"
#include "support/GatedSyncs.h"

using Written = JsonDataTool::Written;

TEST_F(RecordWriterTest, SnapshotsThatArriveWhileItWorksAreCoalescedIntoTheLatest)
{
    RecordWriter writer;
    GatedSyncs disk;
    writer.Submit(Record(1));
    // Makes sure the first snapshot is already in its sync round. Without this wait it could be
    // merged with the later ones, and the generation below would be 1 instead of 2.
    disk.WaitForTheFirstSync();
    RecordSnapshot last;
    for (int total = 2; total <= 10; ++total)
        writer.Submit(last = Record(total));
    writer.WaitReplaced(); // every file written while the first sync waits
    disk.Open();
    writer.Wait();

    EXPECT_EQ(engine::KeyValueStore::GetString(Key), last.cipherText) << "the mirror holds the last snapshot";
    EXPECT_EQ(Versions().file, 2) << "two writes: the first, then the latest of the rest";
    EXPECT_EQ(Versions().mirror, 2);
    RecordWriter::News news = writer.TakeNews();
    EXPECT_TRUE(news.errors.empty());
    EXPECT_EQ(news.latest, Written::Both);
    EXPECT_EQ(StoredTotal(), 10);
}

TEST_F(RecordWriterTest, TheFileHoldsWhatWasHandedOverOnceWaitReplacedReturnsThoughSyncsWait)
{
    RecordWriter writer;
    GatedSyncs disk;
    writer.Submit(Record(1));
    disk.WaitForTheFirstSync();
    for (int total = 2; total <= 6; ++total) {
        const RecordSnapshot snapshot = Record(total);
        writer.Submit(snapshot);
        // Waits for the file's replacement, not for its sync; Wait here would block, since the
        // gate is still closed.
        writer.WaitReplaced();
        EXPECT_EQ(FileText(), AsStored(snapshot)) << "total " << total;
    }
    // A generation is recorded only after its sync, so six replaced files still read as 0. Once
    // the gate opens, the first round makes 1 and the latest of the rest makes 2.
    EXPECT_EQ(Versions().file, 0) << "nothing synced yet";
    disk.Open();
    writer.Wait();
    EXPECT_EQ(Versions().file, 2);
    EXPECT_EQ(StoredTotal(), 6);
}

TEST_F(RecordWriterTest, AFileThatCannotBeWrittenLeavesTheMirrorHoldingItOnceWaitReplacedReturns)
{
    RecordWriter writer;
    writer.Submit(Record(1));
    writer.Wait();
    // Takes the first write's news away, so what is checked below belongs to the refused snapshot
    // alone.
    writer.TakeNews();
    engine::FileCalls calls = engine::FileCalls::System();
    // Fails as a full disk would. It is put in place after Wait, when the writer has nothing left
    // in hand.
    calls.open = [](const char*, int, mode_t) {
        errno = ENOSPC;
        return -1;
    };
    engine::FileCalls::Use(std::move(calls));
    const RecordSnapshot refused = Record(2);
    writer.Submit(refused);
    writer.WaitReplaced();
    // Read while open still fails, which shows that the mirror took the snapshot without any later
    // retry of the file.
    const std::string mirror = engine::KeyValueStore::GetString(Key);
    // Put back before the checks, because a failing ASSERT leaves the test at once.
    engine::FileCalls::Use(engine::FileCalls::System());

    EXPECT_EQ(mirror, refused.cipherText);
    EXPECT_TRUE(Versions().MirrorIsNewer());
    RecordWriter::News news = writer.TakeNews();
    ASSERT_FALSE(news.errors.empty());
    EXPECT_NE(news.errors[0].find("the record file cannot be written"), std::string::npos) << news.errors[0];
    EXPECT_EQ(news.latest, Written::MirrorOnly);
    // The file still holds total 1; the read prefers the mirror because its generation is newer.
    EXPECT_EQ(StoredTotal(), 2);
}

TEST_F(RecordWriterTest, EveryWriteTakesTheNextGenerationForBothCopies)
{
    RecordWriter writer;
    for (int total = 1; total <= 5; ++total) {
        writer.Submit(Record(total));
        // Waiting after each Submit keeps snapshots from being merged, so the generation equals
        // the total in every round.
        writer.Wait();
        EXPECT_EQ(Versions().file, total);
        EXPECT_EQ(Versions().mirror, total);
    }
}

TEST_F(RecordWriterTest, AWriteOnTheCallingThreadGoesAfterWhatWasHandedOver)
{
    RecordWriter writer;
    writer.Submit(Record(1));
    writer.Wait();
    // Not waited for on purpose: this snapshot may still be with the writer when the calling
    // thread asks for its own write.
    writer.Submit(Record(2));
    UserData newer;
    newer.totalValue = 3;
    const RecordSnapshot mirrorOnly = *JsonDataTool::Snapshot(Key, newer); // its file write failed
    EXPECT_EQ(writer.WriteMirrorNow(mirrorOnly, false), Written::MirrorOnly);

    EXPECT_EQ(Versions().file, 2) << "the handed-over write went first";
    // Generations 1 and 2 went to both copies and 3 to the mirror alone, so the mirror is one
    // ahead of the file.
    EXPECT_EQ(Versions().mirror, 3);
    EXPECT_EQ(writer.TakeNews().latest, Written::MirrorOnly) << "the latest news is the latest write";
    EXPECT_EQ(StoredTotal(), 3) << "the next start reads the newer mirror over the file";
}

TEST_F(RecordWriterTest, AFailedSyncIsReportedAndTheMirrorTakesTheRecord)
{
    RecordWriter writer;
    engine::FileCalls calls = engine::FileCalls::System();
    // Opening and writing still work and only the sync fails, so the error has to name the sync.
    calls.fsync = [](int) {
        errno = EIO;
        return -1;
    };
    engine::FileCalls::Use(std::move(calls));
    writer.Submit(Record(4));
    // The failing call must stay in place until the round is over; restored earlier, the sync
    // could succeed.
    writer.Wait();
    engine::FileCalls::Use(engine::FileCalls::System());

    RecordWriter::News news = writer.TakeNews();
    ASSERT_EQ(news.errors.size(), 1u);
    EXPECT_NE(news.errors[0].find("the record file cannot be written cannot sync"), std::string::npos) << news.errors[0];
    EXPECT_EQ(news.latest, Written::MirrorOnly);
    EXPECT_TRUE(Versions().MirrorIsNewer());
}

TEST_F(RecordWriterTest, ItsEndWaitsForTheLastSnapshot)
{
    // Lives outside the inner scope, so it can be compared after the writer is gone. Nothing calls
    // Wait there: the destructor alone has to see the last snapshot through.
    RecordSnapshot last;
    {
        RecordWriter writer;
        for (int total = 1; total <= 20; ++total)
            writer.Submit(last = Record(total));
    }
    EXPECT_EQ(engine::KeyValueStore::GetString(Key), last.cipherText);
    EXPECT_FALSE(Versions().MirrorIsNewer());
    EXPECT_EQ(StoredTotal(), 20);
}

TEST_F(RecordWriterTest, ASnapshotsRowsCommitWithItsMirrorAndAreReported)
{
    RecordWriter writer;
    const int day = MeritDay::DayOf(2026, 5, 5);
    RecordSnapshot snapshot = Record(1003);
    // The rows add up to the record's total: 1000 granted the day before, then 2 strikes and 1
    // automatic one, make 1003.
    snapshot.days = {{day - 1, 0, 0, 1000}, {day, 2, 1, 0}};
    writer.Submit(snapshot);
    writer.Wait();
    // ReadAll gives an optional, so a failed read compares unequal to the rows. The comparison
    // also fixes the order, older day first.
    EXPECT_EQ(HistoryTable::ReadAll(), snapshot.days);
    const RecordWriter::News news = writer.TakeNews();
    EXPECT_EQ(news.latest, Written::Both);
    EXPECT_EQ(news.storedDays, snapshot.days);

    // On the calling thread as well.
    RecordSnapshot mirrorOnly = Record(1004);
    // A row carries the day's whole count and replaces the stored one: 3 takes the place of 2 and
    // is not added to it.
    mirrorOnly.days = {{day, 3, 1, 0}};
    EXPECT_EQ(writer.WriteMirrorNow(mirrorOnly, false), Written::MirrorOnly);
    EXPECT_EQ(HistoryTable::ReadAll()->back(), mirrorOnly.days[0]);
    // Only the row of the second write is reported, as the earlier TakeNews already handed out the
    // first two.
    EXPECT_EQ(writer.TakeNews().storedDays, mirrorOnly.days);
}

// A refusal in either table: the mirror and the rows go in together or not at all.
struct Refusal {
    const char* name;
    // RAISE(ABORT) undoes just the refused statement in SQLite, so what was written to the other
    // table stays unless the writer rolls back the whole transaction.
    const char* trigger; // refuses the writes of one table
};

class RecordWriterRefusal : public RecordWriterTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RecordWriterRefusal, LeavesTheMirrorAndTheRowsAsTheyWereAndReportsNoRows)
{
    RecordWriter writer;
    const int day = MeritDay::DayOf(2026, 5, 5);
    RecordSnapshot first = Record(2);
    first.days = {{day, 2, 0, 0}};
    writer.Submit(first);
    writer.Wait();
    writer.TakeNews();
    // Added after the first snapshot is stored, so that there is a mirror and a row which the
    // refusal must leave alone.
    ASSERT_TRUE(engine::KeyValueStore::Run({{GetParam().trigger, {}}}));

    RecordSnapshot refused = Record(5);
    refused.days = {{day, 5, 0, 0}};
    writer.Submit(refused);
    writer.Wait();
    const RecordWriter::News news = writer.TakeNews();
    // The file is no part of the database transaction: it takes total 5 while the mirror and the
    // row stay at 2.
    EXPECT_EQ(news.latest, Written::FileOnly);
    EXPECT_TRUE(news.storedDays.empty()) << "the rows stay to be sent again";
    EXPECT_EQ(engine::KeyValueStore::GetString(Key), first.cipherText);
    EXPECT_EQ(HistoryTable::ReadAll(), first.days);
}

// The history trigger watches UPDATE because the day's row already exists from the first snapshot,
// so storing 5 over 2 changes that row.
INSTANTIATE_TEST_SUITE_P(
    Tables, RecordWriterRefusal,
    ::testing::Values(
        Refusal{"TheMirrorsTable", "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'full'); END"},
        Refusal{"TheHistorysTable",
                "CREATE TRIGGER refuse BEFORE UPDATE ON merit_days BEGIN SELECT RAISE(ABORT, 'full'); END"}),
    CaseName());
