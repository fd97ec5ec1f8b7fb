// The data folder's lock: one holder at a time, given back on release, and a
// folder that cannot hold a lock file said as such.
#include "engine/storage/FolderLock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

using engine::FolderLock;

// Both takers live in one process, so the lock has to hold between objects. A POSIX record lock,
// owned by the process, would let the second in.
TEST(FolderLock, ASecondTakerIsRefusedWhileTheFirstHoldsIt)
{
    TempFolder folder;
    FolderLock first, second;
    std::string error;
    ASSERT_EQ(first.Take(folder.Path(), "app.lock", error), FolderLock::Outcome::Held) << error;
    EXPECT_EQ(second.Take(folder.Path(), "app.lock", error), FolderLock::Outcome::HeldByOther);
    EXPECT_FALSE(second.IsHeld());

    first.Release();
    EXPECT_EQ(second.Take(folder.Path(), "app.lock", error), FolderLock::Outcome::Held) << error;
}

// Nothing calls Release here: the end of the inner block destroys the first lock, and that alone
// must free the folder.
TEST(FolderLock, GoesWithItsOwner)
{
    TempFolder folder;
    std::string error;
    {
        FolderLock first;
        ASSERT_EQ(first.Take(folder.Path(), "app.lock", error), FolderLock::Outcome::Held) << error;
    }
    FolderLock second;
    EXPECT_EQ(second.Take(folder.Path(), "app.lock", error), FolderLock::Outcome::Held) << error;
}

TEST(FolderLock, AFolderThatIsNotThereFailsWithTheReason)
{
    TempFolder folder;
    FolderLock lock;
    std::string error;
    EXPECT_EQ(lock.Take(folder / "missing", "app.lock", error), FolderLock::Outcome::Failed);
    // The / binds tighter than the +, so the path is joined first and then put behind the message
    // text.
    EXPECT_NE(error.find("cannot open the lock file " + folder / "missing/app.lock"), std::string::npos) << error;
}
