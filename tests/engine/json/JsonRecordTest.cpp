/*
 * Checks the conversion between C++ structs and JSON that is driven by a list of fields. Each
 * struct gives a tuple of names and member pointers through Fields, and the same list serves for
 * writing, reading and nested records. Reading changes an existing struct in place: bad members
 * are skipped and described in a list of problems, while input that is no object at all fails as a
 * whole.
 */
#include "engine/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

using engine::JsonRecord;
using engine::OrderedJson;

namespace {

// The initial values matter: they are what an element read from a list keeps for members its JSON
// leaves out.
struct Item {
    int a = 1;
    std::string label = "none";

    static constexpr auto Fields() { return std::tuple{engine::Field{"a", &Item::a}, engine::Field{"label", &Item::label}}; }
};

// Declared in an order that is not alphabetical, to see the order kept.
struct Sample {
    // The starting values are neither zero nor false, so a member that was kept can be told from
    // one that was reset. The differing types each have their own rules on reading.
    std::int64_t zeta = 5;
    bool flag = true;
    std::uint8_t small = 7;
    double ratio = 0.5;
    std::vector<Item> items;
    int alpha = 9;

    // The order in this tuple is the order of the members in the JSON. A member left out here
    // would be neither written nor read.
    static constexpr auto Fields()
    {
        return std::tuple{
            engine::Field{"zeta", &Sample::zeta},   engine::Field{"flag", &Sample::flag},
            engine::Field{"small", &Sample::small}, engine::Field{"ratio", &Sample::ratio},
            engine::Field{"items", &Sample::items}, engine::Field{"alpha", &Sample::alpha},
        };
    }
};

// Returns the names in the order the object holds them. Comparing lists shows a changed order,
// which comparing values by name would miss.
std::vector<std::string> Keys(const OrderedJson& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

} // namespace

TEST(JsonRecordTest, MembersFollowTheFieldListInOrder)
{
    Sample sample;
    // This number does not fit in 32 bits, so it would come back changed if the value passed
    // through an int on the way.
    sample.zeta = -9000000000LL;
    sample.items = {{3, "x"}, {4, "y"}};
    const OrderedJson json = JsonRecord::ToJson(sample);
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"zeta", "flag", "small", "ratio", "items", "alpha"}));
    EXPECT_EQ(json["zeta"], -9000000000LL);
    EXPECT_EQ(Keys(json["items"][1]), (std::vector<std::string>{"a", "label"}));
    EXPECT_EQ(json.dump(), R"({"zeta":-9000000000,"flag":true,"small":7,"ratio":0.5,"items":[{"a":3,"label":"x"},{"a":4,"label":"y"}],"alpha":9})");

    Sample back;
    std::vector<std::string> problems;
    ASSERT_TRUE(JsonRecord::FromJson(json, back, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(back.zeta, sample.zeta);
    ASSERT_EQ(back.items.size(), 2u);
    EXPECT_EQ(back.items[1].label, "y");
}

TEST(JsonRecordTest, EmptyListIsAnEmptyArray)
{
    // An empty vector must not turn into null or vanish, because null would not be read back as an
    // array.
    EXPECT_EQ(JsonRecord::ToJson(Sample{})["items"].dump(), "[]");
}

TEST(JsonRecordTest, MissingMembersKeepTheirValuesAndUnknownOnesAreIgnored)
{
    Sample sample;
    std::vector<std::string> problems;
    // Here "alpha" is replaced, "unknown" passes without a problem being noted, and "zeta" and
    // "flag" stay as they were.
    ASSERT_TRUE(JsonRecord::FromJson(OrderedJson::parse(R"({"alpha": 2, "unknown": [1, 2], "items": [{"label": "only"}]})"),
                                     sample, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(sample.alpha, 2);
    EXPECT_EQ(sample.zeta, 5);
    EXPECT_TRUE(sample.flag);
    ASSERT_EQ(sample.items.size(), 1u);
    EXPECT_EQ(sample.items[0].a, 1) << "a list element starts from a new element's values";
    EXPECT_EQ(sample.items[0].label, "only");
}

TEST(JsonRecordTest, MembersOfTheWrongKindKeepTheirValuesAndAreNamed)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text holds one fault, and the message gives the path to it with indices from zero: the
    // 3 in the ninth row is items[1]. Ranges follow the member's type, so 256 is too large for
    // small, which ends at 255, and 3000000000 is too large for an int. Nothing is converted: 1 is
    // no bool and "5" is no integer.
    const Case cases[] = {
        {R"({"small": 256})", "small is out of range"},
        {R"({"small": -1})", "small is out of range"},
        {R"({"alpha": 3000000000})", "alpha is out of range"},
        {R"({"alpha": 1.5})", "alpha is not an integer"},
        {R"({"zeta": "5"})", "zeta is not an integer"},
        {R"({"flag": 1})", "flag is not a bool"},
        {R"({"ratio": null})", "ratio is not a number"},
        {R"({"items": {}})", "items is not an array"},
        {R"({"items": [{"a": 2}, 3]})", "items[1] is not an object"},
        {R"({"items": [{"label": 4}]})", "items[0].label is not a string"},
    };
    for (const auto& c : cases) {
        Sample sample;
        std::vector<std::string> problems;
        // The result is still true, since one bad member does not spoil the record. A caller that
        // must have clean input has to look at the problems as well.
        EXPECT_TRUE(JsonRecord::FromJson(OrderedJson::parse(c.text), sample, problems)) << c.text;
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_EQ(problems[0], c.problem);
        EXPECT_EQ(sample.small, 7) << c.text;
        EXPECT_EQ(sample.alpha, 9) << c.text;
        EXPECT_EQ(sample.zeta, 5) << c.text;
        EXPECT_TRUE(sample.flag) << c.text;
    }
}

TEST(JsonRecordTest, ANonObjectIsNoRecord)
{
    for (const char* text : {"[]", "3", "\"text\"", "null"}) {
        Sample sample;
        // A value other than the default of 9 shows that a failed read does not reset the struct
        // to its defaults either.
        sample.alpha = 42;
        std::vector<std::string> problems;
        EXPECT_FALSE(JsonRecord::FromJson(OrderedJson::parse(text), sample, problems)) << text;
        EXPECT_EQ(sample.alpha, 42);
    }
}
