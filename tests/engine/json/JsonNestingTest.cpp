// The nesting bound in front of the JSON parser: deep texts are refused
// before the parser could overflow the stack, brackets in strings do not count.
#include "engine/json/JsonNesting.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

using engine::JsonNesting;

namespace {

std::string Nested(int levels, const std::string& open, const std::string& close)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    text += "1";
    for (int i = 0; i < levels; ++i)
        text += close;
    return text;
}

struct NestingCase {
    const char* name;
    std::string text;
    bool within;
};

const NestingCase NestingCases[] = {
    {"FlatRecord", R"({"totalValue": 5, "prayDataList": [{"id": 1}]})", true},
    {"ObjectsAtTheBound", Nested(JsonNesting::MostLevels, "{\"a\":", "}"), true},
    {"ObjectsOneBeyond", Nested(JsonNesting::MostLevels + 1, "{\"a\":", "}"), false},
    {"AHundredThousandObjects", Nested(100000, "{\"a\":", "}"), false},
    {"ArraysOneBeyond", Nested(JsonNesting::MostLevels + 1, "[", "]"), false},
    {"MixedOneBeyond", Nested((JsonNesting::MostLevels + 1) / 2 + 1, "[{\"a\":", "}]"), false},
    {"BracketsInAString", "{\"a\": \"" + std::string(1000, '{') + "\"}", true},
    {"EscapedQuoteKeepsTheString", "{\"a\": \"\\\"" + std::string(1000, '[') + "\"}", true},
    {"ClosingsBeforeOpeningsDoNotBank", std::string(1000, '}') + Nested(JsonNesting::MostLevels + 1, "[", "]"), false},
};

class JsonNestingCases : public ::testing::TestWithParam<NestingCase> {};

} // namespace

TEST_P(JsonNestingCases, TellsWhetherTheTextStaysWithinTheBound)
{
    EXPECT_EQ(JsonNesting::Within(GetParam().text), GetParam().within);
    const auto parsed = JsonNesting::Parse<nlohmann::json>(GetParam().text);
    if (!GetParam().within) {
        EXPECT_TRUE(parsed.is_discarded());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonNestingCases, ::testing::ValuesIn(NestingCases), CaseName{});

TEST(JsonNesting, AnAcceptedTextParsesAsBefore)
{
    const auto parsed = JsonNesting::Parse<nlohmann::json>(R"({"a": [1, {"b": "x{"}]})");
    ASSERT_FALSE(parsed.is_discarded());
    EXPECT_EQ(parsed["a"][1]["b"], "x{");
}
