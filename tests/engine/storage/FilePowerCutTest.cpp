// What a power cut leaves of a file replaced in each way: only what was
// synced survives, and a write that syncs file and folder is whole on the disk.
#include "engine/storage/FileSystem.h"

#include "support/CaseNames.h"
#include "support/PowerCutFileCalls.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

using engine::FileSystem;

namespace {

struct ReplaceCase {
    const char* name;
    std::function<bool(const std::string& path, std::string& error)> replace; // "new" over "old"
    const char* afterTheCut;
};

void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class FilePowerCut : public ::testing::TestWithParam<ReplaceCase> {};

bool Unsynced(const std::string& path, std::string& error) { return FileSystem::ReplaceUnsynced(path, "new", error); }

} // namespace

TEST_P(FilePowerCut, KeepsOnlyWhatWasSynced)
{
    TempFolder folder;
    const std::string path = folder / "record";
    std::string error;
    ASSERT_TRUE(FileSystem::WriteAtomic(path, "old", error)) << error;

    PowerCutFileCalls disk(folder.Path(), folder / "none.sqlite");
    ASSERT_TRUE(GetParam().replace(path, error)) << error;
    EXPECT_EQ(ReadFileBytes(path), "new") << "the running system sees the new file at once";
    disk.CutAtCall(disk.Calls() + 1);
    EXPECT_FALSE(FileSystem::WriteAtomic(path, "after", error)) << "the disk is gone";
    disk.RestoreDisk();
    EXPECT_EQ(ReadFileBytes(path), GetParam().afterTheCut);
    EXPECT_EQ(FileSystem::List(folder.Path()), std::vector<std::string>{"record"});
}

INSTANTIATE_TEST_SUITE_P(
    Disk, FilePowerCut,
    ::testing::Values(ReplaceCase{"ReplacedOnly", Unsynced, "old"},
                      ReplaceCase{"ReplacedThenSynced",
                                  [](const std::string& path, std::string& error) {
                                      return Unsynced(path, error) && FileSystem::SyncReplaced(path, error);
                                  },
                                  "new"},
                      ReplaceCase{"WrittenAtomically",
                                  [](const std::string& path, std::string& error) {
                                      return FileSystem::WriteAtomic(path, "new", error);
                                  },
                                  "new"}),
    CaseName());

TEST(FilePowerCutModel, ARenameOfAnUnsyncedFileIsEmptyOnTheDiskOnceTheFolderIsSynced)
{
    // A folder sync makes the rename durable whether or not the file's bytes
    // are: the new name holds what the file held at its last sync, here nothing.
    TempFolder folder;
    const std::string path = folder / "record";
    std::string error;
    ASSERT_TRUE(FileSystem::WriteAtomic(path, "old", error)) << error;
    PowerCutFileCalls disk(folder.Path(), folder / "none.sqlite");
    ASSERT_TRUE(FileSystem::ReplaceUnsynced(path, "new", error)) << error;
    ASSERT_TRUE(FileSystem::WriteAtomic(folder / "other", "synced", error)) << error; // syncs the folder
    disk.CutAtCall(disk.Calls() + 1);
    EXPECT_FALSE(FileSystem::SyncReplaced(path, error));
    disk.RestoreDisk();
    EXPECT_EQ(ReadFileBytes(path), "");
    EXPECT_EQ(ReadFileBytes(folder / "other"), "synced");
}
