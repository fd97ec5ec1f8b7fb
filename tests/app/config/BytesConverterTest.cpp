/*
 * Pins down the byte layout that BytesConverter reads and writes: big-endian numbers, with texts
 * and arrays led by a two-byte count. Table cases wrap a read in a lambda that returns text, run
 * it on a reader built over the bytes and a start index, then check the value, the cursor and the
 * error state. A reader keeps its cursor and its first failure between reads, so pops must follow
 * the order of the data.
 */
#include "app/config/BytesConverter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// What one read gave, as text, so that one table holds every kind of value.
using Read = std::function<std::string(BytesConverter&)>;

// Keeps a missing array apart from a filled one: no value gives "none", while {1, 2} gives
// "[1,2]".
std::string Join(const std::optional<std::vector<std::int32_t>>& arr)
{
    if (!arr)
        return "none";
    std::string text;
    for (auto value : *arr)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return "[" + text + "]";
}

struct ReadCase {
    const char* what;
    Bytes bytes;
    Read read;
    std::string value;
    int cursor; // where the cursor ends
};

} // namespace

TEST(BytesConverterTest, ReadsEveryEncodingAndMovesTheCursorByItsWidth)
{
    // Numbers and counts are signed: FF FD is -3 as a short, and 80 ... 01 is -2^63 + 1 as a long.
    // A text's count is in UTF-8 bytes, so 00 03 covers the single character 香 and the cursor
    // stops at 2 + 3 = 5. A count of zero or below takes its two bytes and nothing more, giving an
    // empty text or, for an int array, no value. A boolean takes two bytes, and 01 00 is false, so
    // a set first byte is not enough.
    const ReadCase cases[] = {
        {"int 42", {0x00, 0x00, 0x00, 0x2A}, [](BytesConverter& r) { return std::to_string(r.PopInt()); }, "42", 4},
        {"int -2", {0xFF, 0xFF, 0xFF, 0xFE}, [](BytesConverter& r) { return std::to_string(r.PopInt()); }, "-2", 4},
        {"float 1.5", {0x3F, 0xC0, 0x00, 0x00}, [](BytesConverter& r) { return std::to_string(r.PopFloat()); }, "1.500000", 4},
        {"double 0.5", {0x3F, 0xE0, 0, 0, 0, 0, 0, 0}, [](BytesConverter& r) { return std::to_string(r.PopDouble()); }, "0.500000", 8},
        {"short -3", {0xFF, 0xFD}, [](BytesConverter& r) { return std::to_string(r.PopShort()); }, "-3", 2},
        {"long", {0x80, 0, 0, 0, 0, 0, 0, 1}, [](BytesConverter& r) { return std::to_string(r.PopLong()); }, "-9223372036854775807", 8},
        {"byte", {0xC8}, [](BytesConverter& r) { return std::to_string(r.PopByte()); }, "200", 1},
        {"bool 01 00", {0x01, 0x00}, [](BytesConverter& r) { return std::string(r.PopBoolean() ? "true" : "false"); }, "false", 2},
        {"bool 00 01", {0x00, 0x01}, [](BytesConverter& r) { return std::string(r.PopBoolean() ? "true" : "false"); }, "true", 2},
        {"string 香", {0x00, 0x03, 0xE9, 0xA6, 0x99}, [](BytesConverter& r) { return r.PopString(); }, "香", 5},
        {"string 00 00", {0x00, 0x00, 0x41}, [](BytesConverter& r) { return r.PopString(); }, "", 2},
        {"string FF FF", {0xFF, 0xFF, 0x41, 0x42}, [](BytesConverter& r) { return r.PopString(); }, "", 2},
        {"int[] 00 00", {0x00, 0x00}, [](BytesConverter& r) { return Join(r.PopIntArr()); }, "none", 2},
        {"int[] 1, 2", {0x00, 0x02, 0, 0, 0, 1, 0, 0, 0, 2}, [](BytesConverter& r) { return Join(r.PopIntArr()); }, "[1,2]", 10},
        {"int[] negative count", {0x80, 0x00, 0, 0, 0, 1}, [](BytesConverter& r) { return Join(r.PopIntArr()); }, "none", 2},
        {"bool[]", {0x00, 0x02, 0x00, 0x01, 0x01, 0x00},
         [](BytesConverter& r) {
             // Elements are as wide as a single boolean, so the cursor ends at 2 + 2 * 2 = 6.
             auto arr = r.PopBooleanArr();
             return arr ? std::string(arr->at(0) ? "T" : "F") + ((*arr)[1] ? "T" : "F") : std::string("none");
         },
         "TF", 6},
        {"string[]", {0x00, 0x02, 0x00, 0x01, 'a', 0x00, 0x00},
         [](BytesConverter& r) {
             // The bar lets the empty second text leave a trace. The cursor passes 2 + (2 + 1) + 2
             // = 7 bytes.
             auto arr = r.PopStringArr();
             return arr ? (*arr)[0] + "|" + (*arr)[1] : std::string("none");
         },
         "a|", 7},
        {"byte[]", {0x00, 0x02, 0x07, 0x09},
         [](BytesConverter& r) {
             auto arr = r.PopByteArr();
             return arr ? std::to_string((*arr)[0]) + std::to_string((*arr)[1]) : std::string("none");
         },
         "79", 4},
    };
    for (const auto& c : cases) {
        // Copied before the reader gets c.bytes itself, so that the last check can notice a change
        // made by reading.
        const Bytes before = c.bytes;
        BytesConverter reader(c.bytes, 0);
        EXPECT_EQ(c.read(reader), c.value) << c.what;
        EXPECT_EQ(reader.StartIndex(), c.cursor) << c.what;
        EXPECT_FALSE(reader.Failed()) << c.what << ": " << reader.Error();
        EXPECT_EQ(c.bytes, before) << c.what << ": the data is never changed";
    }
}

TEST(BytesConverterTest, AReadAtTheEndFailsWithTheShortDataTextAndAReadPastItWithARangeFailure)
{
    struct Case {
        const char* what;
        Bytes bytes;
        int start;
        Read read;
        bool atEnd; // true: "字节数组不足", false: a range failure
    };
    // The cursor at the start of a read decides the kind of failure: already at the end gives the
    // short-data text, some bytes left but too few gives a range failure. The last int array
    // announces 3 elements and holds one. After it the cursor is at 2 + 4 = 6, the end, so the
    // second element fails with the short-data text.
    const Case cases[] = {
        {"int at the end", {0, 0, 0, 1}, 4, [](BytesConverter& r) { return std::to_string(r.PopInt()); }, true},
        {"short of an empty file", {}, 0, [](BytesConverter& r) { return std::to_string(r.PopShort()); }, true},
        {"bool at the end", {0, 1}, 2, [](BytesConverter& r) { return std::to_string(r.PopBoolean()); }, true},
        {"string at the end", {0, 1, 'a'}, 3, [](BytesConverter& r) { return r.PopString(); }, true},
        {"int[] at the end", {}, 0, [](BytesConverter& r) { return Join(r.PopIntArr()); }, true},
        {"bool[] at the end", {}, 0, [](BytesConverter& r) { return std::to_string(bool(r.PopBooleanArr())); }, true},
        {"int past the end", {0, 0, 1}, 0, [](BytesConverter& r) { return std::to_string(r.PopInt()); }, false},
        {"double past the end", {0x3F, 0xE0, 0, 0}, 0, [](BytesConverter& r) { return std::to_string(r.PopDouble()); }, false},
        {"string longer than the data", {0x00, 0x05, 'a', 'b'}, 0, [](BytesConverter& r) { return r.PopString(); }, false},
        {"int[] with too many elements", {0x00, 0x03, 0, 0, 0, 1}, 0, [](BytesConverter& r) { return Join(r.PopIntArr()); }, true},
    };
    for (const auto& c : cases) {
        BytesConverter reader(c.bytes, c.start);
        // The result is dropped: a failed read reports through Failed() and Error(), not by an
        // exception.
        c.read(reader);
        ASSERT_TRUE(reader.Failed()) << c.what;
        if (c.atEnd)
            EXPECT_EQ(reader.Error(), "字节数组不足") << c.what;
        else
            EXPECT_NE(reader.Error().find("past the end"), std::string::npos) << c.what << ": " << reader.Error();
    }
}

TEST(BytesConverterTest, AfterAFailureEveryReadAnswersNothingAndTheFirstReasonStays)
{
    // One int and a spare byte. The second PopInt starts at 4 and finds one byte for the four it
    // needs, so it fails.
    const Bytes bytes{0x00, 0x00, 0x00, 0x2A, 0x00};
    BytesConverter reader(bytes, 0);
    EXPECT_EQ(reader.PopInt(), 42);
    EXPECT_EQ(reader.PopInt(), 0);
    const std::string first = reader.Error();
    EXPECT_EQ(reader.PopByte(), 0) << "the byte is there, but the reading has ended";
    EXPECT_EQ(reader.PopString(), "");
    EXPECT_FALSE(reader.PopIntArr());
    EXPECT_EQ(reader.Error(), first);
}

TEST(BytesConverterTest, WritersProduceTheReaderEncodingsExceptBoolOfOneByte)
{
    struct Case {
        const char* what;
        Bytes written;
        Bytes expected;
    };
    // The argument's type picks the overload, hence the casts to a fixed width. The plain literal
    // has its own case because C++ prefers converting a const char* to bool over building a
    // std::string, which would write one byte in place of the text. A boolean is written as one
    // byte, alone or in an array, while PopBoolean and PopBooleanArr take two, so they cannot read
    // these bytes back.
    const Case cases[] = {
        {"功德", BytesConverter::GetBytes(std::string("功德")), {0x00, 0x06, 0xE5, 0x8A, 0x9F, 0xE5, 0xBE, 0xB7}},
        {"literal text", BytesConverter::GetBytes("功德"), {0x00, 0x06, 0xE5, 0x8A, 0x9F, 0xE5, 0xBE, 0xB7}},
        {"true", BytesConverter::GetBytes(true), {0x01}},
        {"false", BytesConverter::GetBytes(false), {0x00}},
        {"1.5f", BytesConverter::GetBytes(1.5f), {0x3F, 0xC0, 0x00, 0x00}},
        {"0.5", BytesConverter::GetBytes(0.5), {0x3F, 0xE0, 0, 0, 0, 0, 0, 0}},
        {"-2", BytesConverter::GetBytes(std::int32_t(-2)), {0xFF, 0xFF, 0xFF, 0xFE}},
        {"short", BytesConverter::GetBytes(std::int16_t(0x1234)), {0x12, 0x34}},
        {"long", BytesConverter::GeyBytes(std::int64_t(1)), {0, 0, 0, 0, 0, 0, 0, 1}},
        {"empty text", BytesConverter::GetBytes(std::string()), {0x00, 0x00}},
        {"int[]", BytesConverter::GetBytes(std::vector<std::int32_t>{1, 2}), {0x00, 0x02, 0, 0, 0, 1, 0, 0, 0, 2}},
        {"bool[]", BytesConverter::GetBytes(std::vector<bool>{true, false}), {0x00, 0x02, 0x01, 0x00}},
        {"long[]", BytesConverter::GetBytes(std::vector<std::int64_t>{-1}), {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"short[]", BytesConverter::GetBytes(std::vector<std::int16_t>{7}), {0x00, 0x01, 0x00, 0x07}},
        {"string[]", BytesConverter::GetBytes(std::vector<std::string>{"a", ""}), {0x00, 0x02, 0x00, 0x01, 'a', 0x00, 0x00}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.expected) << c.what;
}

TEST(BytesConverterTest, WrittenValuesReadBack)
{
    Bytes bytes;
    // The parts are joined without separators or type marks, so the pops below must come in this
    // same order.
    for (const Bytes& part : {BytesConverter::GetBytes(std::int32_t(-123456)), BytesConverter::GetBytes(3.25f),
                              BytesConverter::GetBytes(-1e300), BytesConverter::GetBytes(std::string("木鱼 wood")),
                              BytesConverter::GetBytes(std::vector<float>{0.25f, -8.0f}),
                              BytesConverter::GetBytes(std::vector<double>{2.5})})
        bytes.insert(bytes.end(), part.begin(), part.end());
    BytesConverter reader(bytes, 0);
    EXPECT_EQ(reader.PopInt(), -123456);
    EXPECT_EQ(reader.PopFloat(), 3.25f);
    EXPECT_EQ(reader.PopDouble(), -1e300);
    EXPECT_EQ(reader.PopString(), "木鱼 wood");
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(reader.PopFloatArr(), (std::vector<float>{0.25f, -8.0f}));
    EXPECT_EQ(reader.PopDoubleArr(), (std::vector<double>{2.5}));
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(std::size_t(reader.StartIndex()), bytes.size());
}

TEST(BytesConverterTest, ATextOfMoreThan32767BytesWrapsItsCountAndReadsBackEmpty)
{
    // 40000 does not fit a signed 16-bit count: its bits read back as 40000 - 65536 = -25536. The
    // text itself is still written in full, as the size check shows.
    const Bytes written = BytesConverter::GetBytes(std::string(40000, 'x'));
    ASSERT_EQ(written.size(), 2u + 40000u);
    BytesConverter reader(written, 0);
    EXPECT_EQ(reader.PopString(), "");
    EXPECT_EQ(reader.StartIndex(), 2) << "the negative count skips nothing";
}
