/*
 * Runs the file calls against a real disk: each test makes its own TempFolder, acts through
 * FileSystem, then reads back bytes, names, modes or open descriptors. A refused call shows as a
 * false return, and several tests also look for a part of the error text. Two tests change state
 * of the whole process, one the file size limit and its signal, the other the umask. Both put it
 * back before they check results, so a failed check cannot carry it into later tests.
 */
#include "engine/storage/FileSystem.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>
#include <sys/resource.h>

using engine::FileSystem;

TEST(FileSystemTest, WriteAtomicReplacesTheWholeFileAndLeavesNoTemporary)
{
    TempFolder folder;
    const std::string path = folder / "record";
    std::string error;
    // The first text is the longer one, so a write in place without truncation would leave its
    // tail behind "short".
    ASSERT_TRUE(FileSystem::WriteAtomic(path, "a long first version of the file", error)) << error;
    ASSERT_TRUE(FileSystem::WriteAtomic(path, "short", error)) << error;
    EXPECT_EQ(ReadFileBytes(path), "short");
    EXPECT_EQ(FileSystem::List(folder.Path()), std::vector<std::string>{"record"});
}

TEST(FileSystemTest, WriteAtomicOverwritesATemporaryFileLeftByAKill)
{
    TempFolder folder;
    const std::string path = folder / "record";
    // The leftover holds 18 bytes and the new text 5, so reusing the temporary without emptying it
    // would show in the result.
    WriteFileBytes(FileSystem::TemporaryPathFor(path), "half of an old wri");
    std::string error;
    ASSERT_TRUE(FileSystem::WriteAtomic(path, "whole", error)) << error;
    EXPECT_EQ(ReadFileBytes(path), "whole");
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TemporaryPathFor(path)));
}

TEST(FileSystemTest, AFailedWriteKeepsTheOldFile)
{
    TempFolder folder;
    const std::string path = folder / "record";
    std::string error;
    ASSERT_TRUE(FileSystem::WriteAtomic(path, "old", error)) << error;

    // A file size limit stands in for a full disk: the write stops part-way.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // A write past the limit raises SIGXFSZ, whose default action ends the process. Ignored, the
    // write fails with EFBIG and the error path can run.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so the saved value can be set again without privileges. Of the
    // 4096 bytes written below at most 16 fit.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = FileSystem::WriteAtomic(path, std::string(4096, 'x'), error);
    // The limit holds for each file this process writes, a redirected test log included, so it is
    // lifted before anything is reported.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(path), "old");
    // The half-written temporary has to be gone as well.
    EXPECT_EQ(FileSystem::List(folder.Path()), std::vector<std::string>{"record"});
}

TEST(FileSystemTest, WriteAtomicIntoAMissingFolderFails)
{
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(FileSystem::WriteAtomic(folder / "no/such/record", "x", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST(FileSystemTest, CreatesNestedFoldersUnlessAFileIsInTheWay)
{
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(FileSystem::CreateDirectories(folder / "a/b/c", error)) << error;
    EXPECT_TRUE(FileSystem::IsDirectory(folder / "a/b/c"));
    EXPECT_TRUE(FileSystem::CreateDirectories(folder / "a/b/c", error)) << "an existing folder is fine";

    WriteFileBytes(folder / "blocker", "x");
    // A plain file stops the call both in the middle of the path and as its last part: existing is
    // enough only for a folder.
    EXPECT_FALSE(FileSystem::CreateDirectories(folder / "blocker/sub", error));
    EXPECT_FALSE(FileSystem::CreateDirectories(folder / "blocker", error));
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
}

// The data is the user's alone: each folder made is 0700 whatever the umask,
// and one already there keeps its own mode.
TEST(FileSystemTest, NewFoldersAreTheUsersAlone)
{
    TempFolder folder;
    std::filesystem::create_directories(folder / "kept");
    std::filesystem::permissions(folder / "kept", std::filesystem::perms(0755));
    // With a umask of 077 even a folder asked for as 0777 would come out 0700. At 0 the modes
    // below are those the call itself asked for.
    const mode_t umaskBefore = umask(0);
    std::string error;
    const bool made = FileSystem::CreateDirectories(folder / "kept/new/inner/", error);
    umask(umaskBefore);
    ASSERT_TRUE(made) << error;
    auto mode = [&](const std::string& name) { return int(std::filesystem::status(folder / name).permissions()); };
    EXPECT_EQ(mode("kept"), 0755);
    EXPECT_EQ(mode("kept/new"), 0700);
    EXPECT_EQ(mode("kept/new/inner"), 0700);
}

TEST(FileSystemTest, ReadAllAnswersEmptyWithAReasonForMissingFilesAndFolders)
{
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(FileSystem::ReadAll(folder / "missing", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    // On Linux a folder opens for reading and only the read fails, so checking the open alone
    // would miss this.
    EXPECT_FALSE(FileSystem::ReadAll(folder.Path(), error));

    // The length is given because the text starts with a zero byte, where the constructor without
    // a length would stop.
    const std::string binary("\0\xff\r\n\xef\xbb\xbf", 7);
    WriteFileBytes(folder / "binary", binary);
    auto content = FileSystem::ReadAll(folder / "binary", error);
    ASSERT_TRUE(content) << error;
    EXPECT_EQ(*content, binary);
}

TEST(FileSystemTest, RenamesRemovesAndListsSorted)
{
    TempFolder folder;
    WriteFileBytes(folder / "b", "1");
    WriteFileBytes(folder / "a", "2");
    std::string error;
    ASSERT_TRUE(FileSystem::Rename(folder / "b", folder / "c", error)) << error;
    EXPECT_EQ(FileSystem::List(folder.Path()), (std::vector<std::string>{"a", "c"}));
    ASSERT_TRUE(FileSystem::Remove(folder / "a", error)) << error;
    EXPECT_TRUE(FileSystem::Remove(folder / "a", error)) << "removing what is gone is no failure";
    EXPECT_FALSE(FileSystem::Rename(folder / "a", folder / "d", error));
    EXPECT_EQ(FileSystem::List(folder.Path()), std::vector<std::string>{"c"});
}

namespace {

// The iterator's own descriptor is counted too, but equally in each call, so differences between
// two counts are exact.
int OpenDescriptors()
{
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

} // namespace

// Files swapped out by unsynced replaces are gone by name at once and held
// open only until the next sync, never more than a few at a time.
TEST(FileSystemTest, SwappedOutFilesAreLetGoByTheSync)
{
    TempFolder folder;
    const std::string path = folder / "record";
    std::string error;
    ASSERT_TRUE(FileSystem::WriteAtomic(path, "first", error)) << error;
    const int before = OpenDescriptors();
    // Forty replaces against a bound of 16: holding one descriptor for each until the sync would
    // give 40 and fail.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(FileSystem::ReplaceUnsynced(path, "version " + std::to_string(i), error)) << error;
    EXPECT_EQ(FileSystem::List(folder.Path()), std::vector<std::string>{"record"});
    EXPECT_EQ(ReadFileBytes(path), "version 39");
    const int held = OpenDescriptors() - before;
    // Without this the return to the first count after the sync would prove nothing.
    EXPECT_GT(held, 0);
    EXPECT_LE(held, 16);
    ASSERT_TRUE(FileSystem::SyncReplaced(path, error)) << error;
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(ReadFileBytes(path), "version 39");
}
