// WriteAtomic on a disk that fails part-way: the old file stays whole, nothing
// is left behind, the error says which step failed, and the next write works
// once the disk does.
#include "engine/storage/FileSystem.h"

#include "support/TempFolder.h"
#include "support/FaultyFileCalls.h"

#include <gtest/gtest.h>

#include <cstring>

using engine::FileSystem;

namespace {

class WriteAtomicFaults : public ::testing::TestWithParam<FileFault> {};

} // namespace

TEST_P(WriteAtomicFaults, KeepTheOldFileWholeAndLeaveNothingBehind)
{
    TempFolder folder;
    const std::string path = folder / "record";
    std::string error;
    ASSERT_TRUE(FileSystem::WriteAtomic(path, "the old record", error)) << error;

    FaultyFileCalls disk(GetParam());
    EXPECT_FALSE(FileSystem::WriteAtomic(path, "the new record, longer than the old", error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    if (GetParam().error) {
        EXPECT_NE(error.find(std::strerror(GetParam().error)), std::string::npos) << error;
    }
    EXPECT_EQ(ReadFileBytes(path), "the old record");
    EXPECT_EQ(FileSystem::List(folder.Path()), std::vector<std::string>{"record"});
    EXPECT_GE(disk.FaultyCalls(), 1);

    disk.Heal();
    ASSERT_TRUE(FileSystem::WriteAtomic(path, "the new record", error)) << error;
    EXPECT_EQ(ReadFileBytes(path), "the new record");
}

INSTANTIATE_TEST_SUITE_P(Disk, WriteAtomicFaults, ::testing::ValuesIn(FileFaults()),
                         [](const ::testing::TestParamInfo<FileFault>& info) { return std::string(info.param.name); });
