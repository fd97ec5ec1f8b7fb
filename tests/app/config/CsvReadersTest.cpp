/*
 * Compares two CSV readers that fill records from named fields, and the table manager that loads
 * through a resource path. CsvDataTools trims its values and skips a row with a repeated id;
 * CSVConvertManager keeps the spaces, ends at the repeated id, and reads either a resource or a
 * plain file. Each test writes its text through Put into a temporary folder that also serves as
 * the resource folder. The expected errors are compared with the captured log, which is cleared
 * between the two readers.
 */
#include "app/config/CSVConvertManager.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include "app/config/CsvBaseMgr.h"
#include "app/config/CsvDataTools.h"

#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

namespace {

// The defaults differ from anything in the test rows, so a column that failed to convert can be
// recognised: its weight is still -1.
struct Item {
    int id = 0;
    std::string name = "none";
    float weight = -1;

    static constexpr auto Fields()
    {
        return std::tuple{engine::Field{"id", &Item::id}, engine::Field{"name", &Item::name},
                          engine::Field{"weight", &Item::weight}};
    }
};

struct Pair {
    int id = 0;
    std::string name;
    static constexpr auto Fields() { return std::tuple{engine::Field{"id", &Pair::id}, engine::Field{"name", &Pair::name}}; }
};

class CsvReadersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Makes the temporary folder the resource root, so "Configs/items" and the full path
        // returned by Put lead to the same file. The subfolder must exist before Put writes into
        // it.
        engine::Paths::SetResourcesPath(folder.Path());
        std::filesystem::create_directories(folder / "Configs");
    }

    // The text as a resource ("Configs/<name>") and as a file (its path).
    std::string Put(const std::string& name, const std::string& text)
    {
        WriteFileBytes(folder / ("Configs/" + name + ".csv"), text);
        return folder / ("Configs/" + name + ".csv");
    }

    // Lists the ids in the table's own order, so the tests check the order of the rows as well as
    // their presence.
    template <class T>
    static std::vector<int> Ids(const OrderedDictionary<int, T>& table)
    {
        std::vector<int> ids;
        for (const auto& [id, record] : table)
            ids.push_back(id);
        return ids;
    }

    TempFolder folder;
    LogCapture log;
};

class SoundTable : public CsvBaseMgr<Pair> {
public:
    std::string filePath() const override { return "Configs/sounds"; }
};

} // namespace

TEST_F(CsvReadersTest, TwoRowsAfterTheHeaderGiveTwoRecordsWithLfOrCrLf)
{
    for (const char* end : {"\n", "\r\n"}) {
        const std::string text = std::string("id,name") + end + "1,香" + end + "2,钟" + end;
        const std::string file = Put("items", text);
        auto tools = CsvDataTools::ReadCsvData<Pair>("Configs/items");
        // An ASSERT, because the lines after it dereference the result of Find, which needs both
        // ids to be there.
        ASSERT_EQ(Ids(tools), (std::vector<int>{1, 2})) << "end " << int(end[0]);
        EXPECT_EQ(tools.Find(1)->name, "香");
        EXPECT_EQ(tools.Find(2)->name, "钟");

        auto fromResource = CSVConvertManager::ReadCSVData<Pair>("Configs/items", false);
        ASSERT_EQ(Ids(fromResource), (std::vector<int>{1, 2}));
        EXPECT_EQ(fromResource.Find(1)->name, std::string("香") + (end[0] == '\r' ? "\r" : ""))
            << "a resource keeps the carriage return";
        auto fromFile = CSVConvertManager::ReadCSVData<Pair>(file, true);
        EXPECT_EQ(fromFile.Find(2)->name, "钟") << "a file's lines come without their ends";
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CsvReadersTest, AHeaderAloneOrNothingGivesAnEmptyTable)
{
    // Covers a header with and without a line end, and a text with nothing in it. None of them
    // counts as an error.
    for (const char* text : {"id,name\n", "id,name", ""}) {
        const std::string file = Put("empty", text);
        EXPECT_TRUE(CsvDataTools::ReadCsvData<Pair>("Configs/empty").Empty()) << text;
        EXPECT_TRUE(CSVConvertManager::ReadCSVData<Pair>("Configs/empty", false).Empty()) << text;
        EXPECT_TRUE(CSVConvertManager::ReadCSVData<Pair>(file, true).Empty()) << text;
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CsvReadersTest, ARepeatedIdIsSkippedByOneReaderAndEndsTheOther)
{
    // The third row repeats id 1. One reader drops it and goes on to 3, giving 1, 2, 3; the other
    // stops there, so 3 is never read and only 1, 2 remain.
    Put("dup", "id,name\n1,a\n2,b\n1,c\n3,d\n");
    auto tools = CsvDataTools::ReadCsvData<Pair>("Configs/dup");
    EXPECT_EQ(Ids(tools), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tools.Find(1)->name, "a") << "the first row stays";
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"表 Configs/dup第一列数据（ID）重复"});

    // Without this the first reader's error would still be in the list compared below.
    log.Clear();
    auto convert = CSVConvertManager::ReadCSVData<Pair>("Configs/dup", false);
    EXPECT_EQ(Ids(convert), (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"the id is already exist!!"});
}

TEST_F(CsvReadersTest, AColumnThatDoesNotConvertIsLoggedAndTheRestOfTheRowIsFilled)
{
    // In the first row the weight "abc" can't be converted, while the name beside it still has to
    // be filled in. In the second row the spaces around 2.5 must not matter.
    const std::string file = Put("bad", "id,name,weight\n1, 香 ,abc\n2,钟, 2.5 \n");
    auto tools = CsvDataTools::ReadCsvData<Item>("Configs/bad");
    ASSERT_EQ(Ids(tools), (std::vector<int>{1, 2}));
    EXPECT_EQ(tools.Find(1)->name, "香") << "trimmed";
    EXPECT_EQ(tools.Find(1)->weight, -1) << "keeps the record's own value";
    EXPECT_EQ(tools.Find(2)->weight, 2.5f);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"报错信息: the text is not a number  --》 \r\n  "
                                                     "(anonymous namespace)::Item  里的字段 ：weight类型  对应不上值 abc路径Configs/bad"});

    log.Clear();
    auto convert = CSVConvertManager::ReadCSVData<Item>(file, true);
    EXPECT_EQ(convert.Find(1)->name, " 香 ") << "not trimmed";
    EXPECT_EQ(convert.Find(1)->weight, -1);
    // A single error, so the second row's spaced " 2.5 " converted here as well, although this
    // reader leaves the spaces in names.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"(anonymous namespace)::Item里的字段,行数1对应不上值abc路径为" + file});
}

TEST_F(CsvReadersTest, RowsThatCannotBeReadAreSkippedWithALoggedErrorNamingTheTable)
{
    // Five rows after the header: an id that isn't a number, a blank line, a row one column short,
    // a good row, and one with a spaced id and a column too many. Only 4 and 5 survive, and the
    // blank line is dropped without an error, which leaves two errors for three skipped rows.
    const std::string file = Put("rough", "id,name,weight\nx,a,1\n\r\n3,short\n4,ok,4\n 5 ,five,5,extra\n");
    auto tools = CsvDataTools::ReadCsvData<Item>("Configs/rough");
    EXPECT_EQ(Ids(tools), (std::vector<int>{4, 5})) << "extra columns are ignored";
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Configs/rough"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("not an integer"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("fewer columns"), std::string::npos) << errors[1];

    log.Clear();
    auto convert = CSVConvertManager::ReadCSVData<Item>(file, true);
    EXPECT_EQ(Ids(convert), (std::vector<int>{4, 5}));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(CsvReadersTest, AMissingSourceIsLoggedAndGivesAnEmptyTable)
{
    EXPECT_TRUE(CsvDataTools::ReadCsvData<Pair>("Configs/nothing").Empty());
    EXPECT_TRUE(CSVConvertManager::ReadCSVData<Pair>(folder / "nothing.csv", true).Empty());
    // One error from each reader.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(CsvReadersTest, ABaseManagerLoadsOnFirstUseAndAnswersNoneForAnUnknownId)
{
    Put("sounds", "id,name\n2,钟\n1,香\n");
    SoundTable table;
    // The first use, which reads the file. The ids 2 and 1 are stored in falling order to show
    // that the rows aren't sorted.
    auto all = table.GetData();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "钟") << "reading order";
    ASSERT_TRUE(table.GetSingleData(1));
    EXPECT_EQ(table.GetSingleData(1)->name, "香");
    EXPECT_EQ(table.GetSingleData(7), nullptr);
    // Replaces the file with a single row; the count of 2 below shows that the table in memory is
    // still used.
    Put("sounds", "id,name\n9,变\n");
    EXPECT_EQ(table.GetData().size(), 2u) << "kept, not read again";
}
