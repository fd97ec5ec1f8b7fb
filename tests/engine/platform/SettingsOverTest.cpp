// A user's settings file over the shipped one: only the keys it names change,
// and a file with any mistake changes nothing and says where the mistake is.
#include "engine/platform/Settings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Settings;

const char* Shipped = R"([app]
debug_show = true
display_name = "木鱼"

[account]
response_seconds = 0.4
compliance_code = 0
policy = "adult"

[ads]
fail_loads = ""
)";

// Every value of the shipped text, as one line, to compare before and after.
std::string AllValues()
{
    // The fallbacks differ from the shipped values, so a key that got lost shows up as "?", -1 or
    // 0. The shipped text gives "1 木鱼 0.400000 0 adult []": to_string prints a bool as 0 or 1 and
    // a fraction with six decimals, and the brackets make an empty last value visible.
    return std::to_string(Settings::Bool("app.debug_show", false)) + " " + Settings::String("app.display_name", "?") + " " +
           std::to_string(Settings::Float("account.response_seconds", -1)) + " " +
           std::to_string(Settings::Int("account.compliance_code", -1)) + " " + Settings::String("account.policy", "?") +
           " [" + Settings::String("ads.fail_loads", "?") + "]";
}

class SettingsOver : public ::testing::Test {
protected:
    // Settings is reached through static calls, so its values outlive a test. Each test therefore
    // loads the shipped text first and clears it in TearDown; if the load fails, the ASSERT keeps
    // the test body from running.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(Settings::LoadText(Shipped, error)) << error;
        shipped = AllValues();
    }
    void TearDown() override { Settings::Clear(); }

    std::string shipped;
    // Passed by reference to the loads below, which put one entry in it for each mistake found.
    std::vector<std::string> problems;
};

TEST_F(SettingsOver, AUserFileChangesOnlyTheKeysItNames)
{
    // The name is only a label for the problems; the text comes from the first argument.
    ASSERT_TRUE(Settings::LoadTextOver("[app]\ndebug_show = false\n", "user.toml", problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(AllValues(), "0 木鱼 0.400000 0 adult []");
    EXPECT_NE(AllValues(), shipped);
}

TEST_F(SettingsOver, KeysOfSeveralTablesAndAWholeNumberForAFraction)
{
    // A dotted key ahead of any table header names the same setting as response_seconds under
    // [account]. The whole number 2 is taken for a fraction and reads back as 2.000000; the
    // opposite, 1.5 for a whole number, is refused in the wrong files below.
    ASSERT_TRUE(Settings::LoadTextOver("account.response_seconds = 2\n[ads]\nfail_loads = \"all\"\n", "user.toml", problems));
    EXPECT_EQ(AllValues(), "1 木鱼 2.000000 0 adult [all]");
    EXPECT_EQ(Settings::GetFloat("account.response_seconds"), 2.0);
}

TEST_F(SettingsOver, AMissingFileChangesNothingAndIsFine)
{
    TempFolder folder;
    // The user's file is optional, so its absence counts as success and adds no problem.
    EXPECT_TRUE(Settings::LoadOver(folder / "settings.toml", problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(AllValues(), shipped);
}

TEST_F(SettingsOver, AFileOnDiskIsNamedInItsProblems)
{
    TempFolder folder;
    WriteFileBytes(folder / "settings.toml", "[app]\n\ndisplay_name = 7\n");
    EXPECT_FALSE(Settings::LoadOver(folder / "settings.toml", problems));
    EXPECT_EQ(problems, (std::vector<std::string>{folder / "settings.toml" + ":3: key \"app.display_name\": needs a string, not a whole number"}));
    EXPECT_EQ(AllValues(), shipped);
}

struct WrongFile {
    const char* name;
    const char* text;
    // The number of entries has to match exactly, but each entry is only the start of its message.
    std::vector<std::string> problems;   // each must begin so
};

class SettingsOverWrong : public SettingsOver, public ::testing::WithParamInterface<WrongFile> {};

TEST_P(SettingsOverWrong, IsReportedByLineAndKeyAndChangesNothing)
{
    EXPECT_FALSE(Settings::LoadTextOver(GetParam().text, "user.toml", problems));
    // Stops here on a different count, because the loop indexes both lists by the same i.
    ASSERT_EQ(problems.size(), GetParam().problems.size()) << ::testing::PrintToString(problems);
    for (size_t i = 0; i < problems.size(); ++i)
        EXPECT_TRUE(problems[i].starts_with(GetParam().problems[i])) << problems[i];
    // DoesNotParse, UnknownKey and EveryProblemIsListed each contain a valid change as well, so a
    // load that applied keys while still checking the file would fail here.
    EXPECT_EQ(AllValues(), shipped) << "not even the right keys of a wrong file are used";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsOverWrong,
    ::testing::Values(
        WrongFile{"DoesNotParse", "[app]\ndisplay_name = \"敲\"\ndebug_show = = true\n",
                  {"user.toml:3: key \"app.debug_show\": "}},
        WrongFile{"UnclosedString", "[account]\npolicy = \"minor\n", {"user.toml:2: key \"account.policy\": "}},
        WrongFile{"UnknownKey", "[app]\ndebug_show = false\ndebug_shown = true\n",
                  {"user.toml:3: key \"app.debug_shown\": no such setting"}},
        WrongFile{"UnknownTable", "[apps]\ndebug_show = false\n", {"user.toml:1: key \"apps\": no such setting"}},
        WrongFile{"WrongType", "[account]\ncompliance_code = \"500\"\n",
                  {"user.toml:2: key \"account.compliance_code\": needs a whole number, not a string"}},
        WrongFile{"FractionForAWholeNumber", "account.compliance_code = 1.5\n",
                  {"user.toml:1: key \"account.compliance_code\": needs a whole number, not a decimal number"}},
        WrongFile{"ValueForATable", "app = true\n", {"user.toml:1: key \"app\": needs a table, not true or false"}},
        WrongFile{"EveryProblemIsListed", "[app]\ndebug_show = \"no\"\ndisplay_name = \"敲\"\nfont = \"x\"\n",
                  {"user.toml:2: key \"app.debug_show\": needs true or false, not a string",
                   "user.toml:4: key \"app.font\": no such setting"}}),
    [](const ::testing::TestParamInfo<WrongFile>& info) { return std::string(info.param.name); });

} // namespace
