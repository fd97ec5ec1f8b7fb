// The player record's writes with their waiting on the writer's threads: the
// file holds each strike before its frame is shown, Flush and the end of the manager
// leave both copies on the newest record, and a sync that fails sends every
// later write through the disk until one reaches both copies.
#include "app/data/UserDataManager.h"

#include "app/data/StoreFixture.h"
#include "app/data/StoreVersions.h"
#include "engine/json/JsonRecord.h"
#include "support/FaultyFileCalls.h"

#include <optional>

using engine::LogType;

namespace {

class UserDataManagerWriterTest : public StoreFixture {
protected:
    static void Strike(int times)
    {
        for (int i = 0; i < times; ++i)
            Manager().UpdateDayValue(1);
    }
    static std::optional<std::int64_t> TotalIn(const std::string& text)
    {
        auto json = DecodeWithNettle(text);
        if (!json)
            return std::nullopt;
        return engine::OrderedJson::parse(*json)["totalValue"].get<std::int64_t>();
    }
    std::optional<std::int64_t> FileTotal() const { return TotalIn(ReadFileBytes(FilePath())); }
    static std::optional<std::int64_t> MirrorTotal() { return TotalIn(engine::KeyValueStore::GetString(Key)); }
    static StoreVersions Versions() { return StoreVersions::Read(Key).value_or(StoreVersions{}); }

    static constexpr const char* Key = "woodenfish.tavvel";
};

} // namespace

TEST_F(UserDataManagerWriterTest, EveryStrikeIsInTheFileBeforeItsFrameIsShown)
{
    for (int total = 1; total <= 30; ++total) {
        Manager().UpdateDayValue(1);
        engine::FrameSteps::Run(engine::FrameStage::BeforeShowing);
        ASSERT_EQ(FileTotal(), total) << "a process killed now keeps the strike";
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
    Strike(3);
    Manager().Flush();
    const std::optional<FileFault> failingSync = FileFaultNamed("IoErrorOnSync");
    ASSERT_TRUE(failingSync);
    FaultyFileCalls disk(*failingSync);
    log.Clear();
    Strike(1);
    Manager().Flush();
    EXPECT_EQ(log.Count(LogType::Error, "the record file cannot be written cannot sync"), 1);
    EXPECT_TRUE(Versions().MirrorIsNewer());

    // Now every write syncs on the calling thread: each one meets the fault.
    const int before = disk.FaultyCalls();
    Strike(2);
    EXPECT_EQ(disk.FaultyCalls(), before + 2);
    EXPECT_EQ(MirrorTotal(), 6) << "the mirror was committed before each strike returned";

    disk.Heal();
    Strike(1);
    EXPECT_EQ(FileTotal(), 7);
    EXPECT_FALSE(Versions().MirrorIsNewer()) << "that write reached both copies before it returned";
    Strike(1);
    Manager().Flush();
    EXPECT_EQ(MirrorTotal(), 8);
    EXPECT_FALSE(Versions().MirrorIsNewer());
}
