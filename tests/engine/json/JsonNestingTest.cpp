// The nesting bound in front of the JSON parser: deep texts are refused
// before the parser could overflow the stack, brackets in strings do not count.
#include "engine/json/JsonNesting.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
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

// Texts are made when a case runs: a table of megabyte strings built while
// the tests register would leave the heap shaped for every other test.
struct NestingCase {
    const char* name;
    std::function<std::string()> text;
    bool within;
};

const NestingCase NestingCases[] = {
    {"FlatRecord", [] { return R"({"totalValue": 5, "prayDataList": [{"id": 1}]})"; }, true},
    {"ObjectsAtTheBound", [] { return Nested(JsonNesting::MostLevels, "{\"a\":", "}"); }, true},
    {"ObjectsOneBeyond", [] { return Nested(JsonNesting::MostLevels + 1, "{\"a\":", "}"); }, false},
    {"AHundredThousandObjects", [] { return Nested(100000, "{\"a\":", "}"); }, false},
    {"ArraysOneBeyond", [] { return Nested(JsonNesting::MostLevels + 1, "[", "]"); }, false},
    {"MixedOneBeyond", [] { return Nested((JsonNesting::MostLevels + 1) / 2 + 1, "[{\"a\":", "}]"); }, false},
    {"BracketsInAString", [] { return "{\"a\": \"" + std::string(1000, '{') + "\"}"; }, true},
    {"EscapedQuoteKeepsTheString", [] { return "{\"a\": \"\\\"" + std::string(1000, '[') + "\"}"; }, true},
    {"ClosingsBeforeOpeningsDoNotBank", [] { return std::string(1000, '}') + Nested(JsonNesting::MostLevels + 1, "[", "]"); }, false},
};

class JsonNestingCases : public ::testing::TestWithParam<NestingCase> {};

} // namespace

TEST_P(JsonNestingCases, TellsWhetherTheTextStaysWithinTheBound)
{
    const std::string text = GetParam().text();
    EXPECT_EQ(JsonNesting::Within(text), GetParam().within);
    const auto parsed = JsonNesting::Parse<nlohmann::json>(text);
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
