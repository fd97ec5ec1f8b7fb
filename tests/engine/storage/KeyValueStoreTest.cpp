/*
 * Drives the key-value store through its static calls and checks the database behind it with plain
 * SQLite, raw bytes and the captured log. The store opens its file when a call needs it, and Close
 * makes the next call open it again, which is how the tests stage a restart. Faults are put
 * underneath it: a pipe in place of the shared memory, garbage, a damaged page, a folder where the
 * file belongs, a lock held by another connection. The tests then check what callers are answered,
 * what is left on the disk and how often the fault is logged.
 */
#include "engine/storage/KeyValueStore.h"

#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "support/TempFolder.h"

#include "engine/platform/Paths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include <sys/stat.h>

using engine::KeyValueStore;
using engine::LogType;

namespace {

// The store is reached through static calls, so what separates one test from the next is the
// folder it is pointed at. Errors are counted from the captured log rather than echoed.
class KeyValueStoreTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // Only the path is set here: some tests put garbage or a folder in the database's place
        // before their first store call.
        engine::Paths::SetPersistentDataPath(folder.Path());
    }
    void TearDown() override
    {
        SceneFixture::TearDown();
    }

    // The store's file read with plain SQLite.
    std::string RawQuery(const std::string& sql)
    {
        // A connection of its own, read-only so that the check cannot change the values it looks
        // at.
        sqlite3* db = nullptr;
        sqlite3_open_v2(KeyValueStore::DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        // Stays the answer when the SQL does not compile or gives no row, so a failed query shows
        // up in the comparison.
        std::string result = "<none>";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The statement goes first because sqlite3_close refuses while one is still open.
        // Finalizing a null statement, as after a failed prepare, does nothing.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return result;
    }

    TempFolder folder;
    LogCapture log{LogEcho::Off};
};

} // namespace

TEST_F(KeyValueStoreTest, ValuesSurviveARestartInOneWalJournalledTable)
{
    const std::string text = "line one\nline \"two\" 木鱼";
    ASSERT_TRUE(KeyValueStore::SetString("text", text));
    // Below the 32-bit minimum of -2147483648, so narrowing anywhere on the way would change it.
    ASSERT_TRUE(KeyValueStore::SetInt("count", -9000000000LL));
    // A quarter is exact in binary, which is why the check below can ask for plain equality.
    ASSERT_TRUE(KeyValueStore::SetFloat("ratio", 0.25));
    ASSERT_TRUE(KeyValueStore::SetString("text", text + "!")); // replaces
    KeyValueStore::Close();

    EXPECT_EQ(KeyValueStore::GetString("text"), text + "!");
    EXPECT_EQ(KeyValueStore::GetInt("count"), -9000000000LL);
    EXPECT_EQ(KeyValueStore::GetFloat("ratio"), 0.25);
    // WAL mode is recorded in the database file, so a separate connection sees it too.
    EXPECT_EQ(RawQuery("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(RawQuery("SELECT value FROM prefs WHERE key = 'text'"), text + "!");
    // Four writes but three keys, since "text" was set twice.
    EXPECT_EQ(RawQuery("SELECT count(*) FROM prefs"), "3");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(KeyValueStoreTest, AbsentKeysAnswerTheFallback)
{
    EXPECT_FALSE(KeyValueStore::HasKey("missing"));
    EXPECT_EQ(KeyValueStore::GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(KeyValueStore::GetInt("missing", 7), 7);

    ASSERT_TRUE(KeyValueStore::SetString("a", ""));
    EXPECT_TRUE(KeyValueStore::HasKey("a")) << "an empty value is still a value";
    ASSERT_TRUE(KeyValueStore::SetString("b", "2"));
    ASSERT_TRUE(KeyValueStore::DeleteKey("a"));
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    EXPECT_TRUE(KeyValueStore::HasKey("b"));
    ASSERT_TRUE(KeyValueStore::DeleteAll());
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
    EXPECT_TRUE(KeyValueStore::Save());
}

TEST_F(KeyValueStoreTest, AReadTellsAKeyNeverSetFromAStoreThatCannotBeRead)
{
    ASSERT_TRUE(KeyValueStore::SetString("kept", "value"));
    std::string value;
    EXPECT_EQ(KeyValueStore::ReadString("kept", value), KeyValueStore::Found::Value);
    EXPECT_EQ(value, "value");
    EXPECT_EQ(KeyValueStore::ReadString("never", value), KeyValueStore::Found::NoValue);

    // The journal's shared memory cannot be made, as on a full disk: a pipe
    // takes its place, which opens but cannot be sized.
    KeyValueStore::Close();
    // SQLite keeps the index of the write-ahead log in this file beside the database.
    const std::string sharedMemory = KeyValueStore::DatabasePath() + "-shm";
    // Closing may already have removed the file, and removing a missing one is no error.
    std::filesystem::remove(sharedMemory);
    ASSERT_EQ(mkfifo(sharedMemory.c_str(), 0600), 0);
    // Emptied so that the check after the two failed reads shows they left the caller's string
    // alone.
    value.clear();
    EXPECT_EQ(KeyValueStore::ReadString("kept", value), KeyValueStore::Found::Unreadable);
    // Even a key that was never set must not answer NoValue here, because the store could not
    // look.
    EXPECT_EQ(KeyValueStore::ReadString("never", value), KeyValueStore::Found::Unreadable);
    EXPECT_EQ(value, "");

    std::filesystem::remove(sharedMemory);
    EXPECT_EQ(KeyValueStore::ReadString("kept", value), KeyValueStore::Found::Value) << "read again once it can be";
    EXPECT_EQ(value, "value");
}

TEST_F(KeyValueStoreTest, FollowsThePersistentDataPath)
{
    TempFolder other;
    ASSERT_TRUE(KeyValueStore::SetString("where", "first"));
    // No Close in between: the store has to notice the new path by itself and turn to the database
    // there.
    engine::Paths::SetPersistentDataPath(other.Path());
    EXPECT_FALSE(KeyValueStore::HasKey("where"));
    ASSERT_TRUE(KeyValueStore::SetString("where", "second"));
    engine::Paths::SetPersistentDataPath(folder.Path());
    EXPECT_EQ(KeyValueStore::GetString("where"), "first");
    EXPECT_TRUE(std::filesystem::exists(other / "prefs.sqlite"));
    KeyValueStore::Close();
}

TEST_F(KeyValueStoreTest, AGarbageDatabaseIsKeptAsideAndMadeAnew)
{
    std::string garbage;
    // 200 times 21 characters make 4200 bytes, enough for a whole database header to be read and
    // rejected.
    for (int i = 0; i < 200; ++i)
        garbage += "this is no database. ";
    WriteFileBytes(KeyValueStore::DatabasePath(), garbage);

    // The renewal happens inside this call, so the write that met the garbage still succeeds.
    EXPECT_TRUE(KeyValueStore::SetString("key", "value"));
    EXPECT_EQ(KeyValueStore::GetString("key", "fallback"), "value");
    KeyValueStore::Close();
    EXPECT_EQ(KeyValueStore::GetString("key", "fallback"), "value") << "the new database is kept";

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.unreadable-"))
            kept.push_back(entry.path().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFileBytes(kept[0]), garbage) << "kept byte for byte";
    // The count covers the reopening after Close as well, which must find the new database in
    // order.
    EXPECT_EQ(log.Count(LogType::Error, "prefs.sqlite is no database"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "made anew"), 1);
}

namespace {

// A database with a good header and one page of garbage, the way a failing
// disk leaves one: it opens without error.
void DamageAPage(const std::string& path)
{
    // 300 values of 100 characters are 30000 bytes, more than seven pages of 4096, so the page
    // overwritten below is in use.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(KeyValueStore::SetString("key" + std::to_string(i), std::string(100, 'v')));
    ASSERT_TRUE(KeyValueStore::Save());
    // Closing the last connection moves the write-ahead log into the database file. Pages left in
    // the log would be read in place of the damaged ones.
    KeyValueStore::Close();
    std::string bytes = ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 4u * 4096);
    // Bytes 8192 to 12287 are the third page, so the header in the first stays good. The pattern
    // is computed, starting with 8192 * 37 % 251 = 147, so each run does the same damage.
    for (std::size_t at = 2 * 4096; at < 3 * 4096; ++at)
        bytes[at] = static_cast<char>(at * 37 % 251);
    WriteFileBytes(path, bytes);
}

struct DamagedCase {
    const char* name;
    KeyValueStore::WhenDamaged whenDamaged;
};

// The base fixture is already a gtest Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class KeyValueStoreDamaged : public KeyValueStoreTest, public ::testing::WithParamInterface<DamagedCase> {
protected:
    void TearDown() override
    {
        // The policy is static and would outlast the test. The plain garbage test counts on this
        // value without setting it.
        KeyValueStore::SetWhenDamaged(KeyValueStore::WhenDamaged::KeepAsideAndRenew);
        KeyValueStoreTest::TearDown();
    }
    std::vector<std::string> Kept() const
    {
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("prefs.sqlite.unreadable-"))
                kept.push_back(entry.path().string());
        return kept;
    }
};

} // namespace

TEST_P(KeyValueStoreDamaged, IsFoundAtOpenAndSaidOnce)
{
    DamageAPage(KeyValueStore::DatabasePath());
    // A failed ASSERT inside DamageAPage returns only from that function, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFailure());
    const std::string damaged = ReadFileBytes(KeyValueStore::DatabasePath());
    // Set while the store is closed, so the policy is in force when the next call opens the
    // damaged file.
    KeyValueStore::SetWhenDamaged(GetParam().whenDamaged);
    log.Clear();

    if (GetParam().whenDamaged == KeyValueStore::WhenDamaged::KeepAsideAndRenew) {
        // All the old values are given up, not just those on the bad page: the whole file is moved
        // aside.
        EXPECT_EQ(KeyValueStore::GetString("key1", "fallback"), "fallback") << "the store begins anew";
        EXPECT_TRUE(KeyValueStore::SetString("key", "value"));
        KeyValueStore::Close();
        EXPECT_EQ(KeyValueStore::GetString("key", "fallback"), "value");
        ASSERT_EQ(Kept().size(), 1u);
        EXPECT_EQ(ReadFileBytes(Kept()[0]), damaged) << "kept byte for byte";
        EXPECT_EQ(log.Count(LogType::Error, "prefs.sqlite is damaged (quick check: "), 1);
        EXPECT_EQ(log.Count(LogType::Error, "made anew"), 1);
    } else {
        // Under Refuse the read falls back and the write fails, and the two calls together log one
        // message.
        EXPECT_EQ(KeyValueStore::GetString("key1", "fallback"), "fallback");
        EXPECT_FALSE(KeyValueStore::SetString("key", "value"));
        EXPECT_TRUE(Kept().empty());
        EXPECT_EQ(ReadFileBytes(KeyValueStore::DatabasePath()), damaged) << "left as it is";
        EXPECT_EQ(log.Count(LogType::Error, "prefs.sqlite is damaged (quick check: "), 1) << "said once";
    }
}

INSTANTIATE_TEST_SUITE_P(Policies, KeyValueStoreDamaged,
                         ::testing::Values(DamagedCase{"KeptAsideAndMadeAnew", KeyValueStore::WhenDamaged::KeepAsideAndRenew},
                                           DamagedCase{"Refused", KeyValueStore::WhenDamaged::Refuse}),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, ADatabaseThatCannotBeOpenedIsLeftAsItIs)
{
    // Unlike garbage, a folder in this place makes the open itself fail. That says nothing about
    // damaged content, so the renewal must not set in.
    std::filesystem::create_directory(KeyValueStore::DatabasePath());

    EXPECT_FALSE(KeyValueStore::SetString("key", "value"));
    EXPECT_EQ(KeyValueStore::GetString("key", "fallback"), "fallback");
    EXPECT_FALSE(KeyValueStore::SetString("key", "value"));
    EXPECT_EQ(log.Count(LogType::Error, "prefs.sqlite"), 1) << "one message while the fault lasts";
    EXPECT_TRUE(std::filesystem::is_directory(KeyValueStore::DatabasePath()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 1)
        << "nothing is moved aside";
}

TEST_F(KeyValueStoreTest, ALockedDatabaseFailsTheWriteAndRecoversWhenReleased)
{
    ASSERT_TRUE(KeyValueStore::SetString("key", "before"));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(KeyValueStore::DatabasePath().c_str(), &other), SQLITE_OK);
    // The exclusive transaction keeps other writers out until its COMMIT. The values go in by
    // column order: key, then value.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT OR REPLACE INTO prefs VALUES('other', 1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    EXPECT_FALSE(KeyValueStore::SetString("key", "while locked"));
    EXPECT_EQ(log.Count(LogType::Error, "locked"), 1);

    // Closing without the commit would roll the row back, and the last check reads that row.
    ASSERT_EQ(sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    EXPECT_TRUE(KeyValueStore::SetString("key", "after"));
    EXPECT_EQ(KeyValueStore::GetString("key"), "after");
    // Written by the other connection, so the store must see what reached the file and not only
    // its own writes.
    EXPECT_EQ(KeyValueStore::GetInt("other"), 1);
}

TEST_F(KeyValueStoreTest, WithoutAPersistentDataPathNothingIsWritten)
{
    // Replaces the folder given in SetUp, so the store must not go on writing to the one it had
    // before.
    engine::Paths::SetPersistentDataPath("");
    EXPECT_FALSE(KeyValueStore::SetString("key", "value"));
    EXPECT_EQ(log.Count(LogType::Error, "persistent data path"), 1);
}
