// The player record when the disk refuses it or nothing stored reads: the user
// is told once, strikes keep counting, and the first write that succeeds keeps
// them all.
#include "app/data/UserDataManager.h"

#include "app/core/MessageManager.h"
#include "app/data/StoreFixture.h"
#include "support/StoreObstacles.h"

#include <filesystem>

using engine::LogType;

namespace {

// Collects the tips shown to the user while the file, the mirror or both are refused. Strikes here
// each run a frame, because the writer's reports, and so the tips, are acted on in the frame
// steps.
class UserDataManagerFaultTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        MessageManager::AddListener("OnHandleTipMessage", tipListener);
    }
    void TearDown() override
    {
        // The listener captures this fixture, so it has to be gone before the fixture is.
        MessageManager::RemoveListener("OnHandleTipMessage", tipListener);
        StoreFixture::TearDown();
    }

    std::vector<std::string> tips;
    MessageManager::CallBack<std::string> tipListener{[this](std::string text) { tips.push_back(std::move(text)); }};
    StoreObstacles obstacles{FilePath(), folder.Path() + "/prefs.sqlite"};
};

// Tells the user that the merit cannot be stored for now, is held in memory and will be stored
// later. The tests compare the whole text.
const std::string StoreRefusedTip = "功德暂时存不下，先记在这里，稍后再存";
// Tells the user that the record cannot be read, that the original is kept and that counting
// starts from zero.
const std::string UnreadableTip = "功德记录读不出来，原档已留存，从零记起";

} // namespace

TEST_F(UserDataManagerFaultTest, ARefusedDiskIsToldOnceWhileStrikesKeepCounting)
{
    Strike(10);
    obstacles.BlockBoth();
    log.Clear();
    Strike(3);
    EXPECT_EQ(Manager().DayValue(), 13);
    EXPECT_EQ(Manager().TotalValue(), 13);
    // Three refused strikes give one tip and one log line.
    EXPECT_EQ(tips, std::vector<std::string>{StoreRefusedTip});
    EXPECT_EQ(log.Count(LogType::Error, "the merit record cannot be stored"), 1);

    obstacles.UnblockBoth();
    // The record is written whole, so this one write carries the three refused strikes too: 10 + 3
    // + 1 = 14.
    Strike(1);
    Restart();
    EXPECT_EQ(Manager().TotalValue(), 14) << "the first write that succeeds stores every strike";
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(UserDataManagerFaultTest, ANewFailureAfterARecoveryIsToldAgain)
{
    obstacles.BlockBoth();
    Strike(1);
    obstacles.UnblockBoth();
    Strike(1);
    obstacles.BlockBoth();
    Strike(2);
    // Three strikes were refused but only two tips shown: the success in between ends the first
    // failure, and the last two strikes belong to one new failure.
    EXPECT_EQ(tips, (std::vector<std::string>{StoreRefusedTip, StoreRefusedTip}));
}

TEST_F(UserDataManagerFaultTest, OneCopyRefusedIsNoTipAndTheNextStartReadsTheOther)
{
    Strike(5);
    obstacles.BlockFile();
    // Only the mirror takes these two, which is enough for the merit to count as stored.
    Strike(2);
    obstacles.UnblockFile();
    EXPECT_TRUE(tips.empty());
    Restart();
    EXPECT_EQ(Manager().TotalValue(), 7);
}

TEST_F(UserDataManagerFaultTest, FlushStoresWhatTheDiskRefusedAndOnlyThat)
{
    Strike(4);
    obstacles.BlockBoth();
    Strike(2);
    obstacles.UnblockBoth();
    Manager().Flush();
    Restart();
    EXPECT_EQ(Manager().TotalValue(), 6);

    // Nothing pending: a flush writes nothing, so a refusing disk goes unnoticed.
    obstacles.BlockBoth();
    // The refusal above has already left a tip, which would hide whether this flush adds one.
    tips.clear();
    Manager().Flush();
    EXPECT_TRUE(tips.empty());
}

TEST_F(UserDataManagerFaultTest, ARecordThatCannotBeReadIsToldOnTheFirstRead)
{
    Strike(9);
    Restart();
    std::string error;
    // The key changes after the restart and before the first Manager() call, so the new run is the
    // first to meet a record it cannot decipher.
    ASSERT_TRUE(engine::Settings::LoadText("[store]\nkey = \"Other#K1\"\niv = \"Wd9$eR4t\"\n", error)) << error;
    log.Clear();

    EXPECT_EQ(Manager().TotalValue(), 0);
    EXPECT_EQ(tips, std::vector<std::string>{UnreadableTip});
    EXPECT_EQ(log.Count(LogType::Error, "the stored merit record cannot be read"), 1);
    Restart();
    EXPECT_EQ(Manager().TotalValue(), 0);
    EXPECT_EQ(tips.size(), 1u) << "the new record reads: nothing more to tell";
}

TEST_F(UserDataManagerFaultTest, ARecordRestoredFromAnyCopyIsNoTip)
{
    Strike(9);
    Restart();
    // Removed before the new run's first read, so the 9 has to come from the mirror.
    std::filesystem::remove(FilePath());
    EXPECT_EQ(Manager().TotalValue(), 9);
    EXPECT_TRUE(tips.empty());
}

TEST_F(UserDataManagerFaultTest, ARepeatedFailureIsLoggedOnceThenCounted)
{
    Strike(2);
    Manager().Flush(); // nothing on its way when the disk starts refusing
    obstacles.BlockBoth();
    log.Clear();
    // The first strike logs each error, and the other 99 are only counted.
    Strike(100);
    EXPECT_EQ(log.Count(LogType::Error, "the record file cannot be written"), 1) << "not once a strike";
    EXPECT_EQ(log.Count(LogType::Error, "the record mirror cannot be written"), 1) << "not once a strike";

    obstacles.UnblockBoth();
    Strike(1);
    // One warning for the file and one for the mirror, written once a success ends the run of
    // failures.
    EXPECT_EQ(log.Count(LogType::Warning, "more times"), 2) << "each error's repeats are counted once it ends";
    EXPECT_EQ(log.Count(LogType::Warning, "came back 99 more times"), 2) << "both, once a strike after the first";
    Restart();
    // 2 + 100 + 1: the strikes made during the refusal are all there.
    EXPECT_EQ(Manager().TotalValue(), 103);
}

TEST_F(UserDataManagerFaultTest, FlushSaysWhetherEverythingIsStored)
{
    Strike(2);
    EXPECT_TRUE(Manager().Flush());
    obstacles.BlockBoth();
    Strike(3);
    EXPECT_FALSE(Manager().Flush()) << "three strikes live only in memory";
    // A failed flush must leave the strikes pending; if it dropped them, this second call would
    // report success.
    EXPECT_FALSE(Manager().Flush()) << "and still do";
    obstacles.UnblockBoth();
    EXPECT_TRUE(Manager().Flush());
    Restart();
    EXPECT_EQ(Manager().TotalValue(), 5);
}
