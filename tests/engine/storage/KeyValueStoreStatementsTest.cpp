// A caller's own table in the key-value store's database: its statements bind
// their values, ride in the same transaction as the store's values, and take
// all of them down with them when one fails.
#include "engine/storage/KeyValueStore.h"

#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "support/TempFolder.h"

#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

using engine::KeyValueStore;
using engine::StoreRow;
using engine::StoreStatement;

namespace {

const std::string CreateNotes = "CREATE TABLE IF NOT EXISTS notes(name TEXT PRIMARY KEY, count INTEGER, share REAL)";
// The name is the primary key, so adding a note under a name already there replaces that row
// instead of failing.
const std::string AddNote = "INSERT OR REPLACE INTO notes(name, count, share) VALUES(?1, ?2, ?3)";
// The order is by the bytes of the name, which lets tests compare rows by index: "it's" sorts
// before "木鱼".
const std::string ReadNotes = "SELECT name, count, share FROM notes WHERE count >= ?1 ORDER BY name";

// Makes the notes table through the store itself, so that it shares a database with the store's
// own values. The log is not echoed because some tests cause errors on purpose.
class KeyValueStoreStatements : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // Has to come before the first statement, since the store's database lies under this path.
        engine::Paths::SetPersistentDataPath(folder.Path());
        ASSERT_TRUE(KeyValueStore::Run({{CreateNotes, {}}}));
    }
    void TearDown() override
    {
        SceneFixture::TearDown();
    }

    // Binds least as the query's ?1, so the default leaves out negative counts. A failed query is
    // recorded as a test failure and answered with no rows, which spares callers an empty
    // optional.
    static std::vector<StoreRow> Notes(std::int64_t least = 0)
    {
        auto rows = KeyValueStore::Query({ReadNotes, {least}});
        EXPECT_TRUE(rows);
        return rows.value_or(std::vector<StoreRow>{});
    }

    TempFolder folder;
    LogCapture log{LogEcho::Off};
};

} // namespace

TEST_F(KeyValueStoreStatements, BoundValuesComeBackAsTheyWentInAfterAReopen)
{
    // A value that would break SQL built as text goes in whole.
    const std::string awkward = "it's; DROP TABLE notes; --";
    ASSERT_TRUE(KeyValueStore::Run({{AddNote, {awkward, std::int64_t{7}, 0.5}}, {AddNote, {"木鱼", std::int64_t{-3}, 2.0}}}));
    // Drops the connection, so the rows below come from the file, which the next query opens again
    // by itself.
    KeyValueStore::Close();

    // A bound of -10 lets in both counts, 7 and -3, while the bound of 0 further down keeps only
    // the 7.
    const std::vector<StoreRow> rows = Notes(-10);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (StoreRow{awkward, std::int64_t{7}, 0.5}));
    EXPECT_EQ(rows[1], (StoreRow{"木鱼", std::int64_t{-3}, 2.0}));
    EXPECT_EQ(Notes(0).size(), 1u) << "the query's own parameter filters";
}

TEST_F(KeyValueStoreStatements, StatementsCommitWithTheValuesOfTheSameWrite)
{
    ASSERT_TRUE(KeyValueStore::SetStrings({{"record", "v1"}}, {{AddNote, {"day", std::int64_t{1}, 0.0}}}));
    EXPECT_EQ(KeyValueStore::GetString("record"), "v1");
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(Notes()[0][1], engine::StoreValue{std::int64_t{1}});
}

TEST_F(KeyValueStoreStatements, AFailingStatementLeavesTheValuesAsTheyWere)
{
    ASSERT_TRUE(KeyValueStore::SetString("record", "old"));
    // The value and the first insert are good by themselves and only the last statement fails, so
    // a partial commit would show in either check below.
    const bool written = KeyValueStore::SetStrings(
        {{"record", "new"}}, {{AddNote, {"day", std::int64_t{1}, 0.0}}, {"INSERT INTO missing_table VALUES(?1)", {std::int64_t{1}}}});
    EXPECT_FALSE(written);
    EXPECT_EQ(KeyValueStore::GetString("record"), "old");
    EXPECT_TRUE(Notes().empty()) << "the statement before the failing one is rolled back too";
    EXPECT_FALSE(log.Errors().empty());
    // The store works on afterwards.
    EXPECT_TRUE(KeyValueStore::SetStrings({{"record", "newer"}}, {{AddNote, {"day", std::int64_t{2}, 0.0}}}));
    EXPECT_EQ(KeyValueStore::GetString("record"), "newer");
}

TEST_F(KeyValueStoreStatements, AQueryOfATableThatIsNotThereAnswersNone)
{
    // No result at all, as opposed to an empty list of rows, tells a failed query from one that
    // matched nothing.
    EXPECT_FALSE(KeyValueStore::Query({"SELECT * FROM nowhere", {}}));
    EXPECT_FALSE(log.Errors().empty());
}
