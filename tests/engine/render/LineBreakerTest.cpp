/*
 * Checks where a text may be broken into lines. LineBreaker is given UTF-8 and answers with byte
 * offsets in rising order, each just after the text that stays on the line, with the end of the
 * text as the last. The tests go from single marks through Chinese and Latin text to line feeds
 * and broken bytes.
 */
#include "engine/render/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Keeps only the offsets, for the tests where it does not matter whether a break is mandatory.
std::vector<std::size_t> Offsets(std::string_view text)
{
    std::vector<std::size_t> offsets;
    for (const BreakOpportunity& o : LineBreaker::Opportunities(text))
        offsets.push_back(o.offset);
    return offsets;
}

TEST(LineBreaker, TheTypesettersMarksAreKnown)
{
    for (char32_t c : std::u32string(U"，。、；：？！）」』》"))
        EXPECT_TRUE(LineBreaker::IsClosingPunctuation(c)) << std::hex << unsigned(c);
    for (char32_t c : std::u32string(U"（「『《"))
        EXPECT_TRUE(LineBreaker::IsOpeningPunctuation(c)) << std::hex << unsigned(c);
    for (char32_t c : std::u32string(U"经a1 "))
        EXPECT_FALSE(LineBreaker::IsClosingPunctuation(c) || LineBreaker::IsOpeningPunctuation(c));
}

TEST(LineBreaker, ChineseBreaksBetweenCharactersButNotBeforeAClosingMark)
{
    // 南 无 ， 阿 弥 — three bytes each
    EXPECT_EQ(Offsets("南无，阿弥"), (std::vector<std::size_t>{3, 9, 12, 15}));
}

TEST(LineBreaker, LatinWordsBreakOnlyAfterTheirSpaces)
{
    // The space stays with the word before it, so "good " ends at 5; 14 is the end of the text.
    EXPECT_EQ(Offsets("good merit 108"), (std::vector<std::size_t>{5, 11, 14}));
}

TEST(LineBreaker, ALineFeedIsAMandatoryBreak)
{
    std::vector<BreakOpportunity> found = LineBreaker::Opportunities("经\n文");
    ASSERT_EQ(found.size(), 2u);
    // The break comes after the line feed: three bytes for 经 and one for the feed.
    EXPECT_EQ(found[0].offset, 4u);
    EXPECT_TRUE(found[0].mandatory);
    EXPECT_EQ(found[1].offset, 7u);
}

TEST(LineBreaker, BrokenUtf8StillEndsAtTheTextsEnd)
{
    // A character cut off after two bytes and a stray last byte: 9 bytes in all, which the last
    // offset must still reach.
    std::string broken = "经\xE6\x96文\xFF";
    std::vector<BreakOpportunity> found = LineBreaker::Opportunities(broken);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.back().offset, broken.size());
    for (std::size_t i = 1; i < found.size(); ++i)
        EXPECT_LT(found[i - 1].offset, found[i].offset);
}

} // namespace
