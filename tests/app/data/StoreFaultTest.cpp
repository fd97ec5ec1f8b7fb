// The player record on a disk that fails part-way through writing the file:
// the file keeps the previous record whole (or, when only the sync after the
// rename fails, the new one not known to be on the disk), the mirror takes the
// new one, the failure is logged, every later strike tries the file again, and
// the next start reads the newest merit.
#include "app/data/UserDataManager.h"

#include "app/data/StoreFixture.h"
#include "engine/json/JsonRecord.h"
#include "support/FaultyFileCalls.h"

#include <optional>

using engine::LogType;

namespace {

class StoreFaults : public StoreFixture, public ::testing::WithParamInterface<FileFault> {
protected:
    // Strikes, then waits for the writer thread, so what it met is logged.
    static void Strike(int times)
    {
        for (int i = 0; i < times; ++i)
            Manager().UpdateDayValue(1);
        Manager().Flush();
    }
    // The total the file holds, decoded without the app's own code.
    std::optional<std::int64_t> FileTotal() const
    {
        auto text = DecodeWithNettle(ReadFileBytes(FilePath()));
        if (!text)
            return std::nullopt;
        return engine::OrderedJson::parse(*text)["totalValue"].get<std::int64_t>();
    }
};

} // namespace

TEST_P(StoreFaults, KeepThePreviousFileWholeAndTheNewestMeritReadable)
{
    Strike(10);
    {
        FaultyFileCalls disk(GetParam());
        log.Clear();
        Strike(1);
        // The file is synced after its rename, on the writer thread.
        const bool failedAfterTheRename = GetParam().call == FileCall::Sync;
        EXPECT_EQ(FileTotal(), failedAfterTheRename ? 11 : 10) << "the previous record, or the new one, whole";
        EXPECT_EQ(log.Count(LogType::Error, "the record file cannot be written"), 1);
        EXPECT_EQ(log.Count(LogType::Error, std::string("the record file cannot be written ") + GetParam().says), 1);
        const int tried = disk.FaultyCalls();
        Strike(1);
        EXPECT_GT(disk.FaultyCalls(), tried) << "the next strike tries the file again";

        Restart();
        EXPECT_EQ(Manager().TotalValue(), 12) << "the mirror held the newer record";
        disk.Heal();
        Strike(1);
    }
    EXPECT_EQ(FileTotal(), 13);
    Restart();
    EXPECT_EQ(Manager().TotalValue(), 13);
}

INSTANTIATE_TEST_SUITE_P(Disk, StoreFaults, ::testing::ValuesIn(FileFaults()),
                         [](const ::testing::TestParamInfo<FileFault>& info) { return std::string(info.param.name); });
