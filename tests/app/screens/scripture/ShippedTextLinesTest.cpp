// Every text we ship, set in lines at three widths with the app's font: the
// reader's pieces of every scripture and every text of the screens'
// templates. No line starts with closing punctuation or ends with opening
// punctuation, and no line is wider than its width.
#include "app/screens/scripture/ShippedTexts.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/LineBreaker.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shipped_texts::ShippedTexts;

char32_t FirstCodePoint(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length && i < int(text.size()); ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return c;
}

char32_t LastCodePoint(std::string_view text)
{
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return FirstCodePoint(text.substr(start));
}

struct WidthCase {
    std::string name;
    int width;   // pixels, at the reader's 30-pixel font
};

class ShippedTextLines : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ShippedTextLines, NoLineStartsWithClosingOrEndsWithOpeningPunctuation)
{
    const std::vector<std::string> texts = ShippedTexts();
    ASSERT_GT(texts.size(), 40u) << "the scriptures and the screens' texts";
    engine::TextStyle style;
    style.pixelSize = 30;
    style.wrapWidth = GetParam().width;
    int lineCount = 0;
    for (const std::string& text : texts) {
        for (const engine::TextLine& line : engine::FontLibrary::Layout(text, style)) {
            ++lineCount;
            if (line.text.empty())
                continue;
            EXPECT_FALSE(engine::LineBreaker::IsClosingPunctuation(FirstCodePoint(line.text))) << "\"" << line.text << "\"";
            EXPECT_FALSE(engine::LineBreaker::IsOpeningPunctuation(LastCodePoint(line.text))) << "\"" << line.text << "\"";
            EXPECT_LE(line.width, GetParam().width) << "\"" << line.text << "\"";
        }
    }
    EXPECT_GT(lineCount, int(texts.size())) << "long texts wrapped";
}

INSTANTIATE_TEST_SUITE_P(Widths, ShippedTextLines,
                         ::testing::Values(WidthCase{"Narrow180", 180}, WidthCase{"Middle320", 320},
                                           WidthCase{"Reader500", 500}),
                         CaseName{});

} // namespace
