// The plain line-breaking rules (the browser's build) against ICU's line
// break iterator (the desktop's) on the kinds of text the app shows.
#include "engine/render/UnicodeLineBreaks.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::BreakOpportunity;

// Turns the breaks into standard pairs, which compare with == and which gtest can print when two
// lists differ. Both the byte offset and whether the break is forced take part.
std::vector<std::pair<std::size_t, bool>> Pairs(const std::vector<BreakOpportunity>& breaks)
{
    std::vector<std::pair<std::size_t, bool>> pairs;
    for (const BreakOpportunity& o : breaks)
        pairs.emplace_back(o.offset, o.mandatory);
    return pairs;
}

struct TextCase {
    std::string name;
    std::string text;
    // gtest finds this by argument lookup and prints the case's name instead of the raw bytes of
    // the struct.
    friend void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }
};

class UnicodeLineBreaks : public ::testing::TestWithParam<TextCase> {};

TEST_P(UnicodeLineBreaks, ThePlainRulesBreakWhereIcuBreaks)
{
    const std::string& text = GetParam().text;
    const std::optional<std::vector<BreakOpportunity>> icu = engine::UnicodeLineBreaks::ByIcu(text);
    // ByIcu may answer nothing, so this stops the test before the result is dereferenced.
    ASSERT_TRUE(icu) << "the desktop build has ICU's line rules";
    EXPECT_EQ(Pairs(engine::UnicodeLineBreaks::Plain(text)), Pairs(*icu)) << text;
}

// ICU supplies the expected breaks, so a new case needs only a text. The later ones hold the
// edges: a mark at the very start or end, a text of marks alone, and no text at all. LineEnds
// mixes \n with \r\n and ends in a blank line.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnicodeLineBreaks,
    ::testing::Values(
        TextCase{"ChineseWithPunctuation", "晨钟一响，山色初明。放下昨夜的梦；拾起今朝的心！"},
        TextCase{"BracketsAndTitles", "《心经》（节选）「一念」『清净』【注】〔一〕"},
        TextCase{"CurlyQuotes", "他说：“愿我今日，言语柔和。”又说‘好’。"},
        TextCase{"DashesAndEllipses", "钟声渐远——心声渐近……一声一净⋯⋯"},
        TextCase{"NumbersInChinese", "今日功德108次，累计12,345次，第3卷（共8卷）。"},
        TextCase{"DatesAndTimes", "2027-01-02 00:03:15 2027/1/2"},
        TextCase{"SignsAndPercents", "功德+1 100% 25°C ¥30 $4.99 -5 3.5%"},
        TextCase{"LatinWords", "Good merit, every day. Strike the fish (gently)!"},
        TextCase{"MixedScripts", "FPS 60帧，CPU占用3%，点击OK继续"},
        TextCase{"PathsAndFractions", "Pray/001b 1/2 a/1 1.2/3 C++ ok!好"},
        TextCase{"SpacesAndTabs", "  南无  阿弥陀佛\t  合十 "},
        TextCase{"LineEnds", "第一行\n第二行\r\n第三行\r\n\n"},
        TextCase{"FullwidthLettersAndSigns", "ＡＢＣ１２３？！～＠＃％＆"},
        TextCase{"KanaAndMarks", "ありがとう・ございます。カタカナー々〃"},
        TextCase{"Emoji", "🙏功德无量🙏 ✨"},
        TextCase{"OpeningAtTheEnd", "见《"},
        TextCase{"ClosingAtTheStart", "。你好"},
        TextCase{"EmptyOfWords", "……——"},
        TextCase{"Empty", ""}),
    CaseName());

} // namespace
