// Lines set by TextLayout, with a width function of round numbers: a Chinese
// character is 10 wide, an ASCII one 5.
#include "engine/render/TextLayout.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Works on UTF-8 bytes: an ASCII byte adds 5, the lead byte of a longer character 10 and its
// continuation bytes nothing. "一a" is four bytes and measures 10 + 0 + 0 + 5 = 15. Chinese
// punctuation counts 10 as well.
int RoundWidths(std::string_view text)
{
    int width = 0;
    for (unsigned char c : text)
        width += c < 0x80 ? 5 : (c & 0xC0) == 0xC0 ? 10 : 0;
    return width;
}

std::vector<std::string> Texts(const std::vector<TextLine>& lines)
{
    std::vector<std::string> texts;
    for (const TextLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

struct LayoutCase {
    std::string name;
    std::string text;
    // 0 sets no limit, so only line feeds break the text.
    int width;
    std::vector<std::string> lines;
};

class TextLayoutLines : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayoutLines, BreakWhereAChineseTypesetterWould)
{
    const LayoutCase& c = GetParam();
    std::vector<TextLine> lines = TextLayout::Lines(c.text, c.width, RoundWidths);
    EXPECT_EQ(Texts(lines), c.lines);
    for (const TextLine& line : lines) {
        // The reported width has to be that of the text kept, so a space dropped at a break may
        // not be counted.
        EXPECT_EQ(line.width, RoundWidths(line.text)) << line.text;
        if (c.width > 0) {
            EXPECT_LE(line.width, c.width) << line.text;
        }
    }
}

// In the first case four characters fill the 40, but the comma may not start a line, so 四 goes
// down with it: 30 wide, then 40. "merit counts" is 12 characters, exactly 60, and still fits. In
// the percent case 一二三四50 would fill the 50, yet the whole "50%" moves down.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutLines,
    ::testing::Values(
        LayoutCase{"ClosingCommaTakesTheCharacterBeforeItDown", "一二三四，五六", 40, {"一二三", "四，五六"}},
        LayoutCase{"ClosingMarksInARowStayTogether", "一二三」。四", 30, {"一二", "三」。", "四"}},
        LayoutCase{"EveryClosingMarkOfTheList", "一二三、四五六；七八九？十", 30, {"一二", "三、四", "五六；", "七八", "九？十"}},
        LayoutCase{"OpeningMarkGoesDownWithWhatFollows", "一二「三」四", 30, {"一二", "「三」", "四"}},
        LayoutCase{"ExactlyFullLineBeforeALineFeedAddsNoBlankLine", "一二三\n四五", 30, {"一二三", "四五"}},
        LayoutCase{"ExactlyFullLinesOneAfterAnother", "一二三四五六", 30, {"一二三", "四五六"}},
        LayoutCase{"AnEmptyLineIsKept", "一\n\n二", 30, {"一", "", "二"}},
        LayoutCase{"ALineFeedAtTheEndAddsNoLine", "一二\n", 30, {"一二"}},
        LayoutCase{"CarriageReturnAndLineFeedIsOneBreak", "一\r\n二", 30, {"一", "二"}},
        LayoutCase{"LatinWordsWrapAtSpaces", "merit counts here", 60, {"merit counts", "here"}},
        LayoutCase{"ALatinWordLongerThanALineIsCutWhereTheLineIsFull", "abcdefghijkl mn", 30, {"abcdef", "ghijkl", "mn"}},
        LayoutCase{"DigitsAfterChineseStayWhole", "功德12345678", 50, {"功德", "12345678"}},
        LayoutCase{"ALineOfDigitsLongerThanALineIsCut", "1234567890", 25, {"12345", "67890"}},
        LayoutCase{"ANumberKeepsItsPercentSign", "一二三四50%", 50, {"一二三四", "50%"}},
        LayoutCase{"WithoutAWidthOnlyLineFeedsBreak", "一二三四五六七八九十\n一", 0, {"一二三四五六七八九十", "一"}},
        LayoutCase{"NothingButALineFeedIsOneEmptyLine", "\n", 30, {""}}),
    CaseName{});

TEST(TextLayout, EmptyTextHasNoLines)
{
    EXPECT_TRUE(TextLayout::Lines("", 30, RoundWidths).empty());
}

// Each character is 10 wide on a line of 5. A line must take at least one character even when it
// overflows, or the layout would never end.
TEST(TextLayout, ACharacterWiderThanTheLineStillMakesProgress)
{
    std::vector<TextLine> lines = TextLayout::Lines("一二", 5, RoundWidths);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"一", "二"}));
}

TEST(TextLayout, ALongTextMeasuresOnlyLinesNotTheWholeTextAtEveryBreak)
{
    // A line is measured from its own start, so the work grows with the text
    // times the line, not with the text squared.
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "经";
    // A line holds 200 / 10 = 20 characters, so 2000 make 100 lines. The text has 6000 bytes and
    // the limit is 180000; measuring all the remaining text just once per line would already come
    // to 303000.
    long measuredBytes = 0;
    auto counting = [&](std::string_view line) {
        measuredBytes += long(line.size());
        return RoundWidths(line);
    };
    std::vector<TextLine> lines = TextLayout::Lines(text, 200, counting);
    EXPECT_EQ(lines.size(), 100u);
    EXPECT_LT(measuredBytes, long(text.size()) * 30);
}

} // namespace
