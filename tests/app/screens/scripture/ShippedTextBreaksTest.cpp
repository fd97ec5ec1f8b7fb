// Every text the app shows (the scriptures whole and in the reader's
// pieces, the templates' texts, the tables' names and the sentences of its
// code) breaks by the plain rules (the browser's) where it breaks by ICU's
// (the desktop's).
#include "app/screens/scripture/ShippedTexts.h"
#include "engine/render/UnicodeLineBreaks.h"

#include <gtest/gtest.h>

namespace {

using namespace shipped_texts;

std::string Lines(const std::string& text, const std::vector<engine::BreakOpportunity>& breaks)
{
    std::string lines;
    std::size_t start = 0;
    for (const engine::BreakOpportunity& b : breaks) {
        lines += "[" + text.substr(start, b.offset - start) + (b.mandatory ? "]! " : "] ");
        start = b.offset;
    }
    return lines;
}

TEST(ShippedTextBreaks, ThePlainRulesBreakEveryShownTextWhereIcuDoes)
{
    std::vector<std::string> texts = ShippedTexts();
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(WOODENFISH_ASSET_DIR) / "install/Book"))
        texts.push_back(ReadFile(entry.path()));
    const std::vector<std::string> tables = TableTexts(), sentences = CodeSentences();
    ASSERT_GT(tables.size(), 30u);
    ASSERT_GT(sentences.size(), 30u);
    texts.insert(texts.end(), tables.begin(), tables.end());
    texts.insert(texts.end(), sentences.begin(), sentences.end());
    for (const std::string& text : texts) {
        const auto icu = engine::UnicodeLineBreaks::ByIcu(text);
        ASSERT_TRUE(icu) << "the desktop build has ICU's line rules";
        const std::string plain = Lines(text, engine::UnicodeLineBreaks::Plain(text));
        EXPECT_EQ(plain, Lines(text, *icu));
    }
}

} // namespace
