// The player record's writes with their waiting on the writer's threads: the
// file holds each strike before its frame is shown, Flush and the end of the manager
// leave both copies on the newest record, and a sync that fails sends every
// later write through the disk until one reaches both copies.
#include "app/data/UserDataManager.h"

#include "app/core/StoreCipher.h"
#include "app/data/RecordJournal.h"
#include "app/data/StoreFixture.h"
#include "app/data/StoreVersions.h"
#include "engine/json/JsonRecord.h"
#include "support/FaultyFileCalls.h"

#include <chrono>
#include <optional>
#include <thread>

using engine::LogType;

namespace {

// The helpers read the record file, its journal and the key-value mirror directly, so a test can
// tell what has been stored apart from what the manager holds in memory.
class UserDataManagerWriterTest : public StoreFixture {
protected:
    static void Strike(int times)
    {
        for (int i = 0; i < times; ++i)
            Manager().UpdateDayValue(1);
    }
    static std::optional<std::int64_t> TotalIn(const std::string& text)
    {
        // A copy that cannot be decoded gives an empty optional, which compares unequal to every
        // expected total, so the test fails on the comparison instead of throwing in the parser.
        auto json = DecodeWithNettle(text);
        if (!json)
            return std::nullopt;
        return engine::OrderedJson::parse(*json)["totalValue"].get<std::int64_t>();
    }
    std::optional<std::int64_t> FileTotal() const { return TotalIn(ReadFileBytes(FilePath())); }
    // The total a process killed now would find: the record file's, or its journal's newer one.
    std::optional<std::int64_t> KeptTotal() const
    {
        // The file is read once, and the same text gives both the total and the record that the
        // journal is read against, so the two always refer to one state of the file.
        std::string text = ReadFileBytes(FilePath());
        const std::optional<std::int64_t> fileTotal = TotalIn(text);
        text.erase(0, 3); // the byte-order mark
        const RecordJournal::Reading journal =
            RecordJournal::Read(RecordJournal::PathFor(FilePath()), text, *StoreCipher::Current());
        // A journal counts only on top of a readable record: without either one the answer is the
        // file's own total, which may itself be empty.
        if (!fileTotal || !journal.members)
            return fileTotal;
        return (*journal.members)["totalValue"].get<std::int64_t>();
    }
    static std::optional<std::int64_t> MirrorTotal() { return TotalIn(engine::KeyValueStore::GetString(Key)); }
    static StoreVersions Versions() { return StoreVersions::Read(Key).value_or(StoreVersions{}); }

    static constexpr const char* Key = "woodenfish.tavvel";
};

} // namespace

TEST_F(UserDataManagerWriterTest, EveryStrikeIsInTheFileBeforeItsFrameIsShown)
{
    for (int total = 1; total <= 30; ++total) {
        Manager().UpdateDayValue(1);
        // No Flush is called here, so running this stage alone has to be enough to put the strike
        // on disk.
        engine::FrameSteps::Run(engine::FrameStage::BeforeShowing);
        ASSERT_EQ(KeptTotal(), total) << "a process killed now keeps the strike";
    }
}

TEST_F(UserDataManagerWriterTest, FlushLeavesBothCopiesOnTheNewestRecord)
{
    Strike(25);
    Manager().Flush();
    EXPECT_EQ(MirrorTotal(), 25);
    EXPECT_EQ(FileTotal(), 25);
    EXPECT_EQ(Versions().file, Versions().mirror);
    EXPECT_GE(Versions().mirror, 2) << "generations went up with the writes";
}

TEST_F(UserDataManagerWriterTest, TheEndOfTheManagerWaitsForTheLastWrite)
{
    Strike(25);
    Manager().Release();
    EXPECT_EQ(MirrorTotal(), 25);
    EXPECT_FALSE(Versions().MirrorIsNewer());
}

TEST_F(UserDataManagerWriterTest, AFailedSyncIsLoggedAndTheNextStrikesWaitForTheDiskUntilOneReachesBoth)
{
    // Three strikes reach both copies before the fault is set, which gives the later totals a
    // known base of 3.
    Strike(3);
    Manager().Flush();
    const std::optional<FileFault> failingSync = FileFaultNamed("IoErrorOnSync");
    ASSERT_TRUE(failingSync);
    FaultyFileCalls disk(*failingSync);
    log.Clear();
    // The fourth strike reaches the mirror but not the file, which is why the mirror's version is
    // the newer one below.
    Strike(1);
    Manager().Flush();
    EXPECT_EQ(log.Count(LogType::Error, "the record file cannot be written cannot sync"), 1);
    EXPECT_TRUE(Versions().MirrorIsNewer());

    // Now every write syncs on the calling thread: each one meets the fault.
    const int before = disk.FaultyCalls();
    Strike(2);
    // Neither a Flush nor a frame comes between the strikes and this check, so both faulty calls
    // were made before UpdateDayValue returned. The total is then 3 + 1 + 2 = 6.
    EXPECT_EQ(disk.FaultyCalls(), before + 2);
    EXPECT_EQ(MirrorTotal(), 6) << "the mirror was committed before each strike returned";

    disk.Heal();
    Strike(1);
    EXPECT_EQ(FileTotal(), 7);
    EXPECT_FALSE(Versions().MirrorIsNewer()) << "that write reached both copies before it returned";
    // Once a write has reached both copies, a strike is again followed by a Flush before the
    // copies are compared.
    Strike(1);
    Manager().Flush();
    EXPECT_EQ(MirrorTotal(), 8);
    EXPECT_FALSE(Versions().MirrorIsNewer());
}

TEST_F(UserDataManagerWriterTest, TheRecordFileTakesTheJournalsStrikesWithinAPace)
{
    Strike(5);
    ASSERT_FALSE(Manager().FoldNeed().IsNone()) << "the journal holds strikes the record does not";
    EXPECT_LE(*Manager().FoldNeed().Seconds(), std::chrono::duration<double>(RecordWriter::Pace).count());
    // Frames go on, as a window's do when it wakes for the need.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // An unreadable file also counts as "not 5 yet" and is polled again; the deadline ends the
    // loop if the fold never happens, and the check after it then fails.
    while (FileTotal() != 5 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ShowFrame();
    }
    EXPECT_EQ(FileTotal(), 5);
    EXPECT_TRUE(Manager().FoldNeed().IsNone());
}

TEST_F(UserDataManagerWriterTest, ALongRunKeepsItsJournalShortAndEveryStrike)
{
    constexpr int Rounds = 30, StrikesARound = 100;
    for (int round = 0; round < Rounds; ++round) {
        Strike(StrikesARound);
        Manager().Flush();
    }
    const std::string journal = RecordJournal::PathFor(FilePath());
    // Measures one journal line with values as large as this run makes them. The run has 30 * 100
    // = 3000 strikes, so the limit below is the size of 1500 such lines, which a journal that kept
    // a line for every strike would exceed.
    const std::size_t lineBytes = RecordJournal::MemberLine(*StoreCipher::Current(), 100000,
                                                            {{"totalValue", 3000}, {"dayValue", 3000}, {"lastTimestamp", 1}})
                                      .size();
    EXPECT_LT(ReadFileBytes(journal).size(), Rounds * StrikesARound * lineBytes / 2) << "the journal was restarted";
    // The manager is released and the store closed so that the totals below come from what was
    // stored, not from memory.
    Manager().Release();
    engine::KeyValueStore::Close();
    EXPECT_EQ(Manager().TotalValue(), Rounds * StrikesARound);
    EXPECT_EQ(Manager().DayValue(), Rounds * StrikesARound);
}
