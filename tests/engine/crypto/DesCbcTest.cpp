/*
 * Checks DES in CBC mode against a published example, by round trips, and by refusing bad keys,
 * lengths and padding. Keys, vectors and expected bytes are written as hex text and turned into
 * bytes by a helper. Creating a cipher can fail with an error text, and so can decrypting, while
 * encrypting pads the text and returns the bytes directly. Badly padded input is made with the
 * nettle library itself, since the class under test pads its own output correctly.
 */
#include "engine/crypto/DesCbc.h"

#include <gtest/gtest.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <string>
#include <vector>

using engine::DesCbc;

namespace {

// Two digits make one byte, and a digit left over at the end is dropped. The input must hold hex
// digits only, because std::stoi throws when it finds none to read.
std::vector<std::uint8_t> Hex(const std::string& hex)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<std::uint8_t> TextBytes(const std::string& text) { return {text.begin(), text.end()}; }

// The default key and vector are those of the published example, so tests that only need some
// working cipher can call it without arguments.
DesCbc MakeCipher(const std::string& keyHex = "0123456789abcdef", const std::string& ivHex = "1234567890abcdef")
{
    std::string error;
    auto cipher = DesCbc::Create(Hex(keyHex), Hex(ivHex), error);
    EXPECT_TRUE(cipher) << error;
    return *cipher;
}

} // namespace

TEST(DesCbcTest, MatchesThePublishedCbcExampleAndAddsAFullPaddingBlock)
{
    // The CBC example of FIPS 81: "Now is the time for all " under 0123456789abcdef.
    const auto plain = TextBytes("Now is the time for all ");
    const auto expected = Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    const auto cipher = MakeCipher().Encrypt(plain);
    // The text is 24 bytes, exactly three blocks. Padding is added even then, so a fourth block
    // follows and only the first 24 bytes can be compared with the example.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(std::vector<std::uint8_t>(cipher.begin(), cipher.begin() + 24), expected);

    std::string error;
    auto back = MakeCipher().Decrypt(cipher, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, plain);
}

TEST(DesCbcTest, EveryLengthRoundTripsInWholeBlocks)
{
    const DesCbc cipher = MakeCipher();
    // Lengths 0 to 17 take in the empty text, both sides of the block edges at 8 and 16, and the
    // edges themselves.
    for (std::size_t length = 0; length <= 17; ++length) {
        std::vector<std::uint8_t> plain(length);
        for (std::size_t i = 0; i < length; ++i)
            plain[i] = static_cast<std::uint8_t>(i * 37 + 5);
        auto encrypted = cipher.Encrypt(plain);
        // The padding adds 1 to 8 bytes: 7 bytes become (7/8+1)*8 = 8, while 8 bytes become 16.
        EXPECT_EQ(encrypted.size(), (length / 8 + 1) * 8) << length;
        std::string error;
        auto back = cipher.Decrypt(encrypted, error);
        ASSERT_TRUE(back) << length << ": " << error;
        EXPECT_EQ(*back, plain) << length;
    }
}

TEST(DesCbcTest, RejectsWeakKeysAndWrongLengths)
{
    struct Case {
        std::string key, iv, errorPart;
    };
    // The last two entries test lengths: 14 hex digits give a key of 7 bytes and 18 digits give a
    // vector of 9.
    const Case cases[] = {
        {"0101010101010101", "0000000000000000", "weak"},
        {"0000000000000000", "0000000000000000", "weak"}, // parity bits are ignored
        {"fefefefefefefefe", "0000000000000000", "weak"},
        {"1f1f1f1f0e0e0e0e", "0000000000000000", "weak"},
        {"e0e0e0e0f1f1f1f1", "0000000000000000", "weak"},
        {"01fe01fe01fe01fe", "0000000000000000", "weak"}, // semi-weak
        {"01234567890abc", "0000000000000000", "key is not 8 bytes"},
        {"0123456789abcdef", "000000000000000000", "vector is not 8 bytes"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(DesCbc::Create(Hex(c.key), Hex(c.iv), error)) << c.key;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.key << ": " << error;
    }
}

TEST(DesCbcTest, RefusesCipherTextWithBadPaddingOrLength)
{
    // Blocks enciphered with plain nettle so their last bytes are exactly a bad padding.
    const auto key = Hex("0123456789abcdef");
    // Enciphers without adding padding, so the input must be a whole number of 8-byte blocks. The
    // vector is made anew in each call because cbc_encrypt overwrites it with the last cipher
    // block.
    auto raw = [&](const std::vector<std::uint8_t>& plain) {
        des_ctx context;
        des_set_key(&context, key.data());
        auto iv = Hex("1234567890abcdef");
        std::vector<std::uint8_t> out(plain.size());
        cbc_encrypt(&context, reinterpret_cast<nettle_cipher_func*>(des_encrypt), 8, iv.data(), plain.size(),
                    out.data(), plain.data());
        return out;
    };
    // The last byte tells the padding length, and all the bytes it covers must repeat it. In the
    // third entry it says 3 but the byte before is 2; in the fourth the last two agree and only
    // the third from the end is wrong. The last entry repeats 0x10 consistently, but 16 is more
    // than a block.
    const std::vector<std::vector<std::uint8_t>> badPlain = {
        {'A', 'B', 'C', 'D', 'E', 'F', 'G', 0x00}, // zero is no padding length
        {'A', 'B', 'C', 'D', 'E', 'F', 'G', 0x09}, // longer than a block
        {'A', 'B', 'C', 'D', 'E', 'F', 0x02, 0x03},
        {'A', 'B', 'C', 'D', 'E', 0x02, 0x03, 0x03},
        {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10},
    };
    const DesCbc cipher = MakeCipher();
    for (const auto& plain : badPlain) {
        std::string error;
        EXPECT_FALSE(cipher.Decrypt(raw(plain), error));
        EXPECT_NE(error.find("padding"), std::string::npos) << error;
    }
    // Zero is a multiple of 8 and still refused: even an empty text enciphers to one full padding
    // block, so valid input is never empty.
    for (std::size_t length : {0, 7, 12}) {
        std::string error;
        EXPECT_FALSE(cipher.Decrypt(std::vector<std::uint8_t>(length, 0x41), error)) << length;
        EXPECT_NE(error.find("whole number"), std::string::npos) << error;
    }
}

TEST(DesCbcTest, TheInitialisationVectorChangesEveryBlock)
{
    const auto plain = TextBytes("same text, two vectors");
    // The two vectors differ in a single bit, and the outputs must already differ.
    EXPECT_NE(MakeCipher("0123456789abcdef", "0000000000000000").Encrypt(plain),
              MakeCipher("0123456789abcdef", "0000000000000001").Encrypt(plain));
    // Equal key, vector and text give equal output, so nothing random enters the encryption.
    EXPECT_EQ(MakeCipher().Encrypt(plain), MakeCipher().Encrypt(plain));
}
