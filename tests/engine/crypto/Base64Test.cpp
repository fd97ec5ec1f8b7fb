/*
 * Checks Base64 in both directions against known pairs, then checks that malformed text gives no
 * result.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Base64;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

TEST(Base64Test, EncodesAndDecodesTheStandardVectors)
{
    // The last pair needs an explicit length because its bytes include a zero, and it reaches the
    // "/" sign of the alphabet.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00\x3f", 4), "//4APw=="},
    };
    for (const auto& [plain, text] : vectors) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), text) << text;
        auto decoded = Base64::Decode(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(*decoded, Bytes(plain)) << text;
    }
}

TEST(Base64Test, RefusesTextOutsideTheAlphabetOrCutShort)
{
    // "Zh==" is refused because its unused low bits are not zero; "Zg==" is the one spelling of
    // that byte. The "-" and "_" of the URL alphabet are refused too.
    for (const std::string text : {"Zm9v!", "Zg", "Zg=", "Z", "Zh==", "Zg==Zg==", "Zm9v=", "Zm-v", "Zm_v"})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}
