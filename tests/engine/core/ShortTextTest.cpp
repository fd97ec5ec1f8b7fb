// Outside text cut for a label: whole characters kept, an ellipsis at the cut.
#include "engine/core/ShortText.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The limit counts characters, not bytes: three Chinese characters take nine bytes in UTF-8 and
// still fit a limit of 3.
struct CutCase {
    const char* name;
    std::string text;
    std::size_t most;
    std::string shown;
};

// The ellipsis takes one of the allowed places. "abcde" with a limit of 4 keeps three letters and
// the mark, while "abcd" fits exactly and stays unmarked. With a limit of 0 there is no room even
// for the mark.
const CutCase CutCases[] = {
    {"ShortAscii", "woodenfish", 24, "woodenfish"},
    {"AsciiAtTheLimit", "abcd", 4, "abcd"},
    {"AsciiOneOver", "abcde", 4, "abc\xE2\x80\xA6"},
    {"ChineseAtTheLimit", "敲木鱼", 3, "敲木鱼"},
    {"ChineseOneOver", "敲木鱼积功德", 3, "敲木\xE2\x80\xA6"},
    {"MixedCutBetweenCharacters", "木a鱼b功c", 4, "木a鱼\xE2\x80\xA6"},
    {"EmptyText", "", 5, ""},
    {"NoRoomAtAll", "abc", 0, ""},
};

class ShortTextCut : public ::testing::TestWithParam<CutCase> {};

} // namespace

TEST_P(ShortTextCut, KeepsWholeCharactersAndMarksTheCut)
{
    EXPECT_EQ(engine::ShortText::Cut(GetParam().text, GetParam().most), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, ShortTextCut, ::testing::ValuesIn(CutCases), CaseName{});

TEST(ShortText, SixteenMillionCharactersComeDownToTheLimit)
{
    // 16 << 20 is 16,777,216 characters, of which 39 stay and the ellipsis fills the fortieth
    // place.
    const std::string cut = engine::ShortText::Cut(std::string(16 << 20, 'x'), 40);
    EXPECT_EQ(cut, std::string(39, 'x') + "\xE2\x80\xA6");
}
