/*
 * Checks how TextPieces::Cut splits a text into pieces of at most 700 UTF-16 units. A table case
 * gives a text and the unit count expected of each piece; the test cuts the text, measures the
 * pieces and joins them to see that only the trimmed ends are gone. A separate test compares the
 * bytes on both sides of a cut before an astral character.
 */
#include "app/screens/scripture/TextPieces.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Repeat(const std::string& unit, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

const std::string Han = "经";                   // one UTF-16 unit
const std::string Astral = "\xF0\xA0\x80\x80";  // U+20000, two UTF-16 units

struct PiecesCase {
    const char* name;
    std::string text;
    std::vector<int> units;  // UTF-16 units of each piece
};

class TextPiecesCut : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(TextPiecesCut, PiecesHoldAtMostSevenHundredUnitsAndTheWholeTrimmedText)
{
    const auto pieces = TextPieces::Cut(GetParam().text, 700);
    std::vector<int> units;
    std::string joined;
    for (const auto& piece : pieces) {
        units.push_back(TextPieces::Utf16Length(piece));
        joined += piece;
    }
    EXPECT_EQ(units, GetParam().units);
    // The pieces are joined with nothing between them, so line breaks inside the text must survive
    // the cut.
    EXPECT_EQ(joined, std::string(TextPieces::Trim(GetParam().text)));
}

// Several cases pull a cut back below 700. With 700 Han and a comma it falls at 699, so the comma
// keeps its Han and the rest counts 1 + 1 + 5 = 7. With paragraphs it falls after 200 + 1 + 300 +
// 2 = 503.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextPiecesCut,
    ::testing::Values(
        PiecesCase{"FifteenHundredAfterTrimming", "  \n" + Repeat(Han, 1500) + "\r\n\t ", {700, 700, 100}},
        PiecesCase{"ExactlyFourteenHundred", Repeat(Han, 1400), {700, 700}},
        PiecesCase{"Empty", "", {}},
        PiecesCase{"OnlyWhiteSpaceAndAMark", "\xEF\xBB\xBF \n\xE3\x80\x80", {}},
        PiecesCase{"AByteOrderMarkBeforeSpacesIsStripped", "\xEF\xBB\xBF  " + Repeat(Han, 3), {3}},
        PiecesCase{"ACharacterOutsideThePlaneIsNotSplit", Repeat(Han, 699) + Astral + Han, {699, 3}},
        PiecesCase{"TwoUnitCharactersFillAPieceExactly", Repeat(Astral, 351), {700, 2}},
        PiecesCase{"ACommaStaysWithTheCharacterBeforeIt", Repeat(Han, 700) + "，" + Repeat(Han, 5), {699, 7}},
        PiecesCase{"AnOpeningMarkGoesWithWhatFollows", Repeat(Han, 699) + "「" + Repeat(Han, 5), {699, 6}},
        PiecesCase{"APieceEndsAtTheLastParagraphEndItReaches",
                    Repeat(Han, 200) + "\n" + Repeat(Han, 300) + "\n\n" + Repeat(Han, 500), {503, 500}},
        PiecesCase{"ALatinWordIsNotSplit", Repeat(Han, 695) + "abcdefghij", {695, 10}}),
    [](const ::testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

TEST(TextPieces, APieceCutAtAnAstralCharacterIsWholeUtf8)
{
    const auto pieces = TextPieces::Cut(Repeat(Han, 699) + Astral, 700);
    // Stops on another count, since the next lines index both pieces.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], Repeat(Han, 699));
    EXPECT_EQ(pieces[1], Astral);
}

} // namespace
