/*
 * Runs the table builder as a separate program on copies of the shipped CSV sheets and checks the
 * .bytes files it leaves under out. SetUp copies the sheets into a private src folder, so a test
 * can overwrite text.csv without touching the source tree. Build then runs the program and keeps
 * its messages in output.
 */
#include "app/config/TableFile.h"

#include "support/RunCommand.h"
#include "support/TempFolder.h"

#include "app/config/TextConfigure.h"

#include <BuildInfo.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class TableBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder / "src");
        for (const char* sheet : {"fish", "sound", "pray", "text", "confucian", "scene"})
            std::filesystem::copy_file(std::string(WOODENFISH_ASSET_DIR "/tables/") + sheet + ".csv",
                                       folder / (std::string("src/") + sheet + ".csv"));
    }

    // Runs the builder; its exit code, with its messages in `output`.
    int Build()
    {
        CommandResult run = RunCommand(std::string(WOODENFISH_TABLE_BUILDER) + " " + folder / "src" + " " + folder / "out");
        output = run.output;
        return run.exitCode;
    }

    TempFolder folder;
    std::string output;
};

} // namespace

TEST_F(TableBuilderTest, TheSourcesBecomeTablesThatDecodeToTheSameRows)
{
    // The ids are out of order on purpose: 1, 7, 3 must come back in that order, so a table that
    // sorted its rows by key would fail.
    WriteFileBytes(folder / "src/text.csv", "id,name\n1,功德\n7,平安\n3,福报\n");
    ASSERT_EQ(Build(), 0) << output;
    const std::string bytes = ReadFileBytes(folder / "out/text.bytes");
    std::string error;
    auto table = TableFile::Read<TextConfigure>(
        std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
    ASSERT_TRUE(table) << error;
    std::vector<std::string> names;
    for (const auto& [key, record] : *table)
        names.push_back(std::to_string(std::get<std::int32_t>(key)) + record->name);
    EXPECT_EQ(names, (std::vector<std::string>{"1功德", "7平安", "3福报"}));
    for (const char* sheet : {"fish", "sound", "pray", "confucian", "scene"})
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string("out/") + sheet + ".bytes"))) << sheet;
}

TEST_F(TableBuilderTest, ABrokenSourceFailsTheBuildNamingItsTableAndWritesNoPartialTable)
{
    struct Case {
        const char* source;
        const char* says;
    };
    // In order: id 1 is absent, id 1 appears twice, an id is not a number, a row is one cell
    // short, and a header has no rows below it.
    const Case cases[] = {
        {"id,name\n2,平安\n", "no row with id 1"},
        {"id,name\n1,功德\n1,又是\n", "has problems"},
        {"id,name\n1,功德\nx,坏\n", "has problems"},
        {"id,name\n1,功德\n2\n", "has problems"},
        {"id,name\n", "no rows"},
    };
    for (const auto& c : cases) {
        // Without this, tables from the previous case would still lie in out, and the two checks
        // on files below would say nothing about this run.
        std::filesystem::remove_all(folder / "out");
        WriteFileBytes(folder / "src/text.csv", c.source);
        EXPECT_NE(Build(), 0) << c.source;
        EXPECT_NE(output.find("text.csv"), std::string::npos) << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
        EXPECT_FALSE(std::filesystem::exists(folder / "out/text.bytes")) << c.source;
        EXPECT_TRUE(std::filesystem::exists(folder / "out/fish.bytes")) << "the other tables are built";
    }
}
