/*
 * Checks the binary table format in both directions. A table is a signed 16-bit row count followed
 * by rows, each made of its key and then the record's fields in the order of Fields(). Read
 * returns a table that keeps file order and finds records by key, or nothing together with an
 * error text that names the failing row. The helpers build files from BytesConverter's writers, so
 * damaged ones can be cut at exact bytes.
 */
#include "app/config/FishConfigure.h"
#include "app/config/TableFile.h"
#include "app/config/TextConfigure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The id goes in twice, first as the row's key and then as the record's own field. With a name of
// two Chinese characters a row takes 4 + 4 + 2 + 6 = 16 bytes.
Bytes TextRow(std::int32_t id, const std::string& name)
{
    return Cat({BytesConverter::GetBytes(id), BytesConverter::GetBytes(id), BytesConverter::GetBytes(name)});
}

Bytes Count(std::int16_t rows) { return BytesConverter::GetBytes(rows); }

// Expects int keys; std::get throws for a key of another type.
std::vector<int> Ids(const ConfigTable<TextConfigure>& table)
{
    std::vector<int> ids;
    for (const auto& [key, record] : table)
        ids.push_back(std::get<std::int32_t>(key));
    return ids;
}

// The key field comes second in Fields(), so a reader or writer that took the first field for the
// key would fail here.
struct NamedRow {
    std::string code;
    std::int32_t value = 0;
    static constexpr PrimeKeyAttribute primeKey{"code"};
    static constexpr auto Fields()
    {
        return std::tuple{engine::Field{"value", &NamedRow::value}, engine::Field{"code", &NamedRow::code}};
    }
};

struct ByteRow {
    std::uint8_t slot = 0;
    static constexpr PrimeKeyAttribute primeKey{"slot"};
    static constexpr auto Fields() { return std::tuple{engine::Field{"slot", &ByteRow::slot}}; }
};

struct Keyless {
    std::int32_t id = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field{"id", &Keyless::id}}; }
};

struct FloatKey {
    float id = 0;
    static constexpr PrimeKeyAttribute primeKey{"id"};
    static constexpr auto Fields() { return std::tuple{engine::Field{"id", &FloatKey::id}}; }
};

} // namespace

TEST(TableFileTest, RowsComeOutInFileOrderUnderTheirKeys)
{
    const Bytes file = Cat({Count(3), TextRow(3, "平安"), TextRow(1, "功德"), TextRow(2, "福报"), {0xAA, 0xBB}});
    std::string error;
    auto table = TableFile::Read<TextConfigure>(file, error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(Ids(*table), (std::vector<int>{3, 1, 2})) << "bytes after the last row are ignored";
    EXPECT_EQ((*table->Find(ConfigKey(1)))->name, "功德");
    EXPECT_EQ((*table->Find(ConfigKey(3)))->name, "平安");
}

TEST(TableFileTest, EmptyTablesAndTheLaterOfTwoRowsUnderOneKey)
{
    struct Case {
        const char* what;
        Bytes file;
        std::vector<int> ids;
        std::string firstName;
    };
    // A negative count means no rows, even though a row follows it. A repeated key keeps the place
    // of its first row but takes the record of its last: keys 1, 2, 1 give the order 1, 2 with "后"
    // under 1.
    const Case cases[] = {
        {"00 00", Count(0), {}, ""},
        {"a negative count", Cat({Count(-4), TextRow(1, "x")}), {}, ""},
        {"a repeated key", Cat({Count(3), TextRow(1, "前"), TextRow(2, "中"), TextRow(1, "后")}), {1, 2}, "后"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto table = TableFile::Read<TextConfigure>(c.file, error);
        ASSERT_TRUE(table) << c.what << ": " << error;
        EXPECT_EQ(Ids(*table), c.ids) << c.what;
        if (!c.ids.empty()) {
            EXPECT_EQ((*table->Find(ConfigKey(c.ids[0])))->name, c.firstName) << c.what;
        }
    }
}

TEST(TableFileTest, ACutShortFileGivesNoTableAndNamesTheRow)
{
    const Bytes whole = Cat({Count(2), TextRow(1, "功德"), TextRow(2, "福报")});
    struct Case {
        const char* what;
        Bytes file;
        const char* says;
    };
    // The whole file is 2 + 16 + 16 = 34 bytes. Cutting it after 18 ends it exactly between rows,
    // so row 2 starts at the end and reports the short-data text. Dropping just the last byte
    // leaves 5 of the 6 text bytes, so the read of 6 bytes is reported instead.
    const Case cases[] = {
        {"an empty file", {}, "the row count: 字节数组不足"},
        {"one byte of the count", {0x00}, "the row count: the read of 2 bytes"},
        {"a row short", Bytes(whole.begin(), whole.begin() + 2 + 16), "row 2 of 2: 字节数组不足"},
        {"a text cut", Bytes(whole.begin(), whole.end() - 1), "row 2 of 2: the read of 6 bytes"},
        {"a count past the rows", Cat({Count(3), TextRow(1, "a")}), "row 2 of 3"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(TableFile::Read<TextConfigure>(c.file, error)) << c.what;
        // rfind with position 0 tests whether the error begins with the expected text.
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << c.what << ": " << error;
    }
}

TEST(TableFileTest, StringAndByteKeysAreReadByTheirType)
{
    // One row: the key "k", then value and code in field order, so "k" appears again at the end.
    const Bytes named = Cat({Count(1), BytesConverter::GetBytes("k"), BytesConverter::GetBytes(std::int32_t(5)),
                             BytesConverter::GetBytes("k")});
    std::string error;
    auto byName = TableFile::Read<NamedRow>(named, error);
    ASSERT_TRUE(byName) << error;
    EXPECT_EQ((*byName->Find(ConfigKey(std::string("k"))))->value, 5);

    // Key 7 and slot 9 differ on purpose: the lookup must use the key in front of the row, not the
    // field.
    const Bytes slots{0x00, 0x01, 0x07, 0x09};
    auto bySlot = TableFile::Read<ByteRow>(slots, error);
    ASSERT_TRUE(bySlot) << error;
    EXPECT_EQ((*bySlot->Find(ConfigKey(std::uint8_t(7))))->slot, 9) << "the key and the record each read once";

    std::vector<std::uint8_t> written;
    // Write is given no separate key. It has to take it from the field that primeKey names to
    // produce the same bytes.
    ASSERT_TRUE(TableFile::Write(std::vector<NamedRow>{{"k", 5}}, written, error));
    EXPECT_EQ(written, named);
}

TEST(TableFileTest, RecordsWithoutAUsableKeyCannotBeLoaded)
{
    std::string error;
    // A count of zero is a valid file, so these failures come from the record type alone.
    EXPECT_FALSE(TableFile::Read<Keyless>(Count(0), error));
    EXPECT_NE(error.find("PrimeKeyAttribute"), std::string::npos) << error;
    EXPECT_FALSE(TableFile::Read<FloatKey>(Count(0), error));
    EXPECT_NE(error.find("not an int, a string or a byte"), std::string::npos) << error;
}

TEST(TableFileTest, WrittenTablesReadBackRowForRow)
{
    std::vector<FishConfigure> rows(2);
    rows[0].id = 4;
    rows[0].name = "乌木木鱼";
    rows[0].icon = "fish_ebony";
    rows[1].id = 1;
    rows[1].lineIcon = "mallet";
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(TableFile::Write(rows, bytes, error));
    auto table = TableFile::Read<FishConfigure>(bytes, error);
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->Count(), 2u);
    // The row with id 4 was written before the one with id 1 and must still come first.
    EXPECT_EQ(table->begin()->second->name, "乌木木鱼");
    EXPECT_EQ((*table->Find(ConfigKey(1)))->lineIcon, "mallet");

    // 32768 rows are one more than a signed 16-bit count can hold, and Write refuses them.
    EXPECT_FALSE(TableFile::Write(std::vector<FishConfigure>(32768), bytes, error));
}
