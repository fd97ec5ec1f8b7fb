// The player record after a power cut at any moment of a run of strikes: the
// record or its mirror reads back, and at most the last second of strikes is
// lost. The strikes come 20 a second; at the end of each second the writer has
// caught up (it syncs within one disk wait, far less than a second). The
// merit history, read back, holds every strike of the record.
#include "app/data/UserDataManager.h"

#include "app/data/HistoryTable.h"
#include "app/data/KeptAside.h"
#include "app/data/StoreFixture.h"
#include "support/PowerCutFileCalls.h"

#include <chrono>

using engine::LogType;
using namespace std::chrono_literals;

namespace {

class StorePowerCut : public StoreFixture, public ::testing::WithParamInterface<int> {};

constexpr int StrikesPerSecond = 20;
constexpr int SecondsOfStrikes = 3;

} // namespace

TEST_P(StorePowerCut, TheRecordReadsBackAtMostOneSecondBehind)
{
    for (int i = 0; i < 5; ++i)
        Manager().UpdateDayValue(1);
    Manager().Flush();
    std::int64_t onDisk = Manager().TotalValue(); // what the last whole second left on the disk
    std::int64_t shown = onDisk;
    {
        PowerCutFileCalls disk(JsonFolder(), folder.Path() + "/prefs.sqlite");
        disk.CutAtCall(GetParam());
        for (int strike = 1; strike <= SecondsOfStrikes * StrikesPerSecond && !disk.Cut(); ++strike) {
            Manager().UpdateDayValue(1);
            ShowFrame();
            shown = Manager().TotalValue();
            Advance(1000ms / StrikesPerSecond);
            if (strike % StrikesPerSecond == 0) {
                Manager().Flush();
                if (!disk.Cut())
                    onDisk = shown;
            }
        }
        ASSERT_TRUE(disk.Cut()) << "the run made only " << disk.Calls() << " calls";
        Manager().Release();
        engine::KeyValueStore::Close();
        disk.RestoreDisk();
    }
    log.Clear();
    const std::int64_t total = Manager().TotalValue();
    EXPECT_GE(total, onDisk) << "at most the last second of strikes is lost";
    EXPECT_LE(total, shown);
    EXPECT_EQ(Manager().DayValue(), total);
    EXPECT_EQ(log.Count(LogType::Error), 0) << "the record or its mirror reads";
    EXPECT_TRUE(KeptAside::List(FilePath()).empty()) << "nothing was kept aside as unreadable";

    // The history's rows commit with the mirror, after the file's sync, so
    // they are never ahead of the record; the start caught the day's row up
    // with the record it read, and stored it.
    Manager().Release();
    std::int64_t history = 0;
    for (const MeritDay& day : HistoryTable::ReadAll().value_or(std::vector<MeritDay>{}))
        history += day.Merit();
    EXPECT_EQ(history, total) << "the history holds every strike the record kept";
}

// The first calls one by one (each step of the first strikes), then further
// and further into the run.
INSTANTIATE_TEST_SUITE_P(Run, StorePowerCut,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 20, 23, 27, 31, 36,
                                           42, 49, 57, 66, 77, 89, 104, 121, 140, 163, 189, 219),
                         [](const ::testing::TestParamInfo<int>& info) { return "Call" + std::to_string(info.param); });
