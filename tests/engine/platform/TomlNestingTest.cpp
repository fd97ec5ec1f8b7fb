// The dotted-key bound in front of the TOML parser, and the settings readers
// that use it: a key of a hundred thousand parts is refused, not parsed.
#include "engine/platform/Settings.h"
#include "engine/platform/TomlNesting.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::TomlNesting;

namespace {

// The key starts with one part and the loop adds parts - 1 more, so DottedKey(3) gives "k.k.k". A
// count below one still gives "k". The dot can be passed with spaces around it, as TOML allows.
std::string DottedKey(int parts, const std::string& dot = ".")
{
    std::string key = "k";
    for (int i = 1; i < parts; ++i)
        key += dot + "k";
    return key;
}

// Texts are made when a case runs, not while the tests register.
struct TomlCase {
    const char* name;
    std::function<std::string()> text;
    bool within;
};

// The bound holds for one key, whether it stands before an equals sign or in a table header. In
// QuotedPartsOneBeyond the quoted "q" is itself a part, so 64 more make 65. Dots inside strings
// and comments separate no parts, so a thousand of them pass.
const TomlCase TomlCases[] = {
    {"PlainSettings", [] { return "[store]\nkey = \"a.b.c.d\"\nratio = 1.5\n[songs.server]\nurl = 'https://x.y.z/'\n"; }, true},
    {"KeyAtTheBound", [] { return DottedKey(TomlNesting::MostKeyParts) + " = 1\n"; }, true},
    {"KeyOneBeyond", [] { return DottedKey(TomlNesting::MostKeyParts + 1) + " = 1\n"; }, false},
    {"AHundredThousandParts", [] { return DottedKey(100000) + " = 1\n"; }, false},
    {"TableHeaderOneBeyond", [] { return "[" + DottedKey(TomlNesting::MostKeyParts + 1) + "]\n"; }, false},
    {"SpacedDotsOneBeyond", [] { return DottedKey(TomlNesting::MostKeyParts + 1, " . ") + " = 1\n"; }, false},
    {"QuotedPartsOneBeyond", [] { return "\"q\"." + DottedKey(TomlNesting::MostKeyParts) + " = 1\n"; }, false},
    {"DotsInStringsDoNotCount", [] { return "a = \"" + std::string(1000, '.') + "\"\nb = '''" + std::string(1000, '.') + "'''\n"; }, true},
    {"DotsInACommentDoNotCount", [] { return "# " + std::string(1000, '.') + "\na = 1\n"; }, true},
    {"ManyDecimalNumbersOnALine", [] { return "a = [1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5]\n"; }, true},
};

class TomlNestingCases : public ::testing::TestWithParam<TomlCase> {};

} // namespace

TEST_P(TomlNestingCases, TellsWhetherEveryKeyStaysWithinTheBound)
{
    EXPECT_EQ(TomlNesting::Within(GetParam().text()), GetParam().within);
}

INSTANTIATE_TEST_SUITE_P(Texts, TomlNestingCases, ::testing::ValuesIn(TomlCases), CaseName{});

TEST(TomlNesting, TheSettingsReadersRefuseADeepKeyWithTheReason)
{
    // The key is far beyond the bound, and the readers must answer with an error text instead of
    // going down through its parts.
    const std::string deep = DottedKey(100000) + " = 1\n";
    std::string error;
    EXPECT_FALSE(engine::Settings::LoadText(deep, error));
    EXPECT_NE(error.find("more than 64 dotted parts"), std::string::npos) << error;

    // A good text is loaded first, so that the failed load over it has something to leave in
    // place.
    ASSERT_TRUE(engine::Settings::LoadText("[a]\nb = 1\n", error)) << error;
    std::vector<std::string> problems;
    // LoadTextOver reports through a list, and puts the name it was given in front of the reason.
    EXPECT_FALSE(engine::Settings::LoadTextOver(deep, "user.toml", problems));
    // The ASSERT guards the problems[0] below, which needs at least one entry.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("user.toml: a key has more than 64 dotted parts"), std::string::npos) << problems[0];
    // The key b in table [a] is asked for by its dotted name, and its value 1 must have outlived
    // the refused text.
    EXPECT_EQ(engine::Settings::GetInt("a.b"), 1) << "the settings read before stay";
    // Settings are shared by the whole process, so they are cleared for the tests that run after
    // this one.
    engine::Settings::Clear();
}
