// A clean quit leaves the data folder as a user expects to find it: the
// database whole in one file (its journal checkpointed and closed, no -wal or
// -shm beside it), every folder the app made for the user alone, and the
// counts there at the next start.
#include "support/AppProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(CleanQuitRun, LeavesTheDatabaseInOneFileAndTheFoldersPrivate)
{
    AppProcess app;
    AppRun first = app.RunScript(AppProcess::SignInScript + "press WoodenFish\nwait 0.3\nkey space\nwait 0.3\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    ASSERT_TRUE(fs::is_regular_file(app.DataDir() + "/prefs.sqlite"));
    for (const char* journal : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(fs::exists(app.DataDir() + "/prefs.sqlite" + journal)) << journal;
    for (const auto& entry : fs::recursive_directory_iterator(app.DataDir())) {
        if (entry.is_directory())
            EXPECT_EQ(int(entry.status().permissions()), 0700) << entry.path();
    }
    EXPECT_EQ(int(fs::status(app.DataDir()).permissions()), 0700);

    AppRun second = app.RunScript(AppProcess::ReopenScript + "expect TotalValue 2\nquit\n");
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

} // namespace
