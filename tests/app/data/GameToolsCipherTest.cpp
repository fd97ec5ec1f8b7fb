/*
 * Checks the text and byte forms of the cipher against each other, and the text form also through
 * the Nettle decoder of the fixture. Text is padded to whole blocks, enciphered and wrapped in
 * Base64; the byte form leaves out the wrapping. Input that cannot be deciphered gives an empty
 * result instead of an exception.
 */
#include "app/core/GameTools.h"

#include "app/data/StoreFixture.h"
#include "engine/crypto/Base64.h"

using engine::LogType;

namespace {

class GameToolsCipherTest : public StoreFixture {};

} // namespace

TEST_F(GameToolsCipherTest, TextRoundTripsThroughTheBase64Envelope)
{
    // "exactly8" ends right on a block boundary, where the padding finds no room in the last
    // block.
    for (const std::string text : {"", "a", "exactly8", "{\n    \"totalValue\": 1\n}", "功德 +1"}) {
        const std::string cipher = GameTools::Encrypt(text);
        EXPECT_FALSE(cipher.empty());
        EXPECT_EQ(cipher.size() % 4, 0u);
        auto plain = DecodeWithNettle(cipher);
        ASSERT_TRUE(plain) << text;
        EXPECT_EQ(*plain, text);
        EXPECT_EQ(GameTools::Decrypt(cipher), text);
    }
}

TEST_F(GameToolsCipherTest, ByteFormsAreTheSameTransformationWithoutBase64)
{
    const std::string text = "the same bytes";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const std::vector<std::uint8_t> cipher = GameTools::Encrypt(bytes);
    // The 14 bytes of text are padded to two blocks of eight.
    EXPECT_EQ(cipher.size(), 16u);
    EXPECT_EQ(engine::Base64::Encode(cipher), GameTools::Encrypt(text));
    EXPECT_EQ(GameTools::Decrypt(cipher), bytes);
}

TEST_F(GameToolsCipherTest, UndecipherableTextAnswersEmptyWithAWarning)
{
    EXPECT_EQ(GameTools::Decrypt("not base64!"), "");
    EXPECT_EQ(log.Count(LogType::Warning, "not Base64"), 1);
    EXPECT_EQ(GameTools::Decrypt("QUJDREVGR0g="), ""); // one block that does not decipher to a padding
    EXPECT_EQ(log.Count(LogType::Warning, "padding"), 1);
    // Five bytes are no whole number of blocks.
    EXPECT_TRUE(GameTools::Decrypt(std::vector<std::uint8_t>(5, 1)).empty());
}
