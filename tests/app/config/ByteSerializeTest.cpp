#include "app/config/ByteSerialize.h"
#include "app/config/FishConfigure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every field kind the two sides treat differently, in an order that shows the walk.
struct Mixed {
    std::int32_t number = 0;
    bool flag = false;
    std::uint8_t small = 0;
    std::vector<double> doubles;
    std::vector<bool> flags;
    std::vector<std::int16_t> shorts;
    std::int64_t big = 77; // neither side stores it: keeps its constructor value
    std::optional<std::vector<std::int32_t>> maybe;
    std::vector<std::uint8_t> raw;

    static constexpr auto Fields()
    {
        return std::tuple{engine::Field{"number", &Mixed::number}, engine::Field{"flag", &Mixed::flag},
                          engine::Field{"small", &Mixed::small},   engine::Field{"doubles", &Mixed::doubles},
                          engine::Field{"flags", &Mixed::flags},   engine::Field{"shorts", &Mixed::shorts},
                          engine::Field{"big", &Mixed::big},       engine::Field{"maybe", &Mixed::maybe},
                          engine::Field{"raw", &Mixed::raw}};
    }
};

} // namespace

TEST(ByteSerializeTest, AFishRowIsItsFieldsInDeclarationOrder)
{
    FishConfigure fish;
    fish.id = 2;
    fish.name = "鱼";
    fish.icon = "a";
    fish.lineIcon = "";
    const Bytes expected{0, 0, 0, 2, 0x00, 0x03, 0xE9, 0xB1, 0xBC, 0x00, 0x01, 'a', 0x00, 0x00};
    EXPECT_EQ(ByteSerialize::SerializeObject(fish), expected);

    BytesConverter reader(expected, 0);
    FishConfigure back = ByteSerialize::DeserializationBytes<FishConfigure>(reader);
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(reader.StartIndex(), int(expected.size()));
    EXPECT_EQ(back.id, 2);
    EXPECT_EQ(back.name, "鱼");
    EXPECT_EQ(back.icon, "a");
    EXPECT_EQ(back.lineIcon, "");
}

TEST(ByteSerializeTest, TheWriterFollowsItsOwnColumnForTheTypesTheSidesDisagreeOn)
{
    Mixed mixed;
    mixed.number = 1;
    mixed.flag = true;
    mixed.small = 5;
    mixed.doubles = {1.0};
    mixed.flags = {true};
    mixed.shorts = {3};
    mixed.raw = {9, 8};
    const Bytes expected{
        0, 0, 0, 1,       // number
        0x01,             // bool: one byte
        0x00, 0x05,       // byte: a 16-bit number
                          // double[] and bool[]: nothing
        0x00, 0x01, 0x00, 0x03, // short[]: count and shorts
                          // long: nothing
        0x00, 0x00,       // a missing int[]: the count 0
        0x00, 0x02, 9, 8, // byte[]: count and raw bytes
    };
    EXPECT_EQ(ByteSerialize::SerializeObject(mixed), expected);
}

TEST(ByteSerializeTest, TheReaderFollowsItsOwnColumn)
{
    const Bytes bytes{
        0, 0, 0, 7,                               // number
        0x00, 0x01,                               // bool: two bytes, the second counts
        0xFE,                                     // byte: one byte
        0x00, 0x01, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0, // double[]: count and doubles
        0x00, 0x02, 0x00, 0x00, 0x00, 0x01,       // bool[]: count and 2-byte bools
                                                  // short[] and long: nothing
        0x00, 0x00,                               // int[] of count 0: none
        0x00, 0x01, 0x2A,                         // byte[]
    };
    BytesConverter reader(bytes, 0);
    Mixed mixed = ByteSerialize::DeserializationBytes<Mixed>(reader);
    ASSERT_FALSE(reader.Failed()) << reader.Error();
    EXPECT_EQ(reader.StartIndex(), int(bytes.size()));
    EXPECT_EQ(mixed.number, 7);
    EXPECT_TRUE(mixed.flag);
    EXPECT_EQ(mixed.small, 0xFE);
    EXPECT_EQ(mixed.doubles, std::vector<double>{0.5});
    EXPECT_EQ(mixed.flags, (std::vector<bool>{false, true}));
    EXPECT_TRUE(mixed.shorts.empty());
    EXPECT_EQ(mixed.big, 77);
    EXPECT_FALSE(mixed.maybe.has_value()) << "count 0 reads as no array";
    EXPECT_EQ(mixed.raw, std::vector<std::uint8_t>{0x2A});
}

TEST(ByteSerializeTest, OnlyRecordsOfAgreeingFieldsRoundTrip)
{
    static_assert(ByteSerialize::RoundTrips<FishConfigure>());
    static_assert(!ByteSerialize::RoundTrips<Mixed>());
    SUCCEED();
}

TEST(ByteSerializeTest, ACutShortRecordFailsTheReading)
{
    const Bytes bytes{0, 0, 0, 2, 0x00, 0x05, 'a'};
    BytesConverter reader(bytes, 0);
    ByteSerialize::DeserializationBytes<FishConfigure>(reader);
    EXPECT_TRUE(reader.Failed());
}
