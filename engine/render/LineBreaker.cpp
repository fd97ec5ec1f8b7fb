#include "engine/render/LineBreaker.h"

#include "engine/core/Log.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>
#include <string>

namespace engine {
namespace {

// The code point that starts at `at` (U+FFFD for a broken sequence) and its length.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (at + length > text.size())
        return {U'\uFFFD', 1};
    if (length == 1)
        return {lead < 0x80 ? char32_t(lead) : U'\uFFFD', 1};
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return {U'\uFFFD', 1};
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

// The code point that ends at `at`.
char32_t DecodeBefore(std::string_view text, std::size_t at)
{
    std::size_t start = at;
    while (start > 0 && at - start < 4) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80)
            break;
    }
    auto [c, length] = DecodeAt(text, start);
    return start + length == at ? c : U'\uFFFD';
}

struct IteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// One iterator a thread, opened on first use; null when ICU has no line rules.
UBreakIterator* Iterator()
{
    thread_local std::unique_ptr<UBreakIterator, IteratorCloser> iterator;
    thread_local bool tried = false;
    if (!tried) {
        tried = true;
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(ubrk_open(UBRK_LINE, "zh", nullptr, 0, &status));
        if (U_FAILURE(status)) {
            iterator.reset();
            Log::Error(std::string("No line-break rules (ICU): ") + u_errorName(status) +
                       "; lines break between any two characters");
        }
    }
    return iterator.get();
}

// Without ICU's rules: a line may end after any character, and must after a line feed.
std::vector<BreakOpportunity> EveryCharacter(std::string_view utf8)
{
    std::vector<BreakOpportunity> found;
    for (std::size_t at = 0; at < utf8.size();) {
        auto [c, length] = DecodeAt(utf8, at);
        at += length;
        found.push_back({at, c == U'\n'});
    }
    return found;
}

std::vector<BreakOpportunity> IcuOpportunities(UBreakIterator* iterator, std::string_view utf8)
{
    UErrorCode status = U_ZERO_ERROR;
    UText text = UTEXT_INITIALIZER;
    utext_openUTF8(&text, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    ubrk_setUText(iterator, &text, &status);
    if (U_FAILURE(status)) {
        utext_close(&text);
        return EveryCharacter(utf8);
    }
    std::vector<BreakOpportunity> found;
    ubrk_first(iterator);
    for (int32_t at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) {
        const bool hard = ubrk_getRuleStatus(iterator) >= UBRK_LINE_HARD;
        found.push_back({std::size_t(at), hard});
    }
    utext_close(&text);
    return found;
}

} // namespace

bool LineBreaker::IsClosingPunctuation(char32_t c)
{
    static constexpr std::u32string_view closing =
        U"，。、；：？！）」』》〉】〕〗〙〛｝］”’…‥·・～〜ー々〃％‰℃°" U",.;:?!)]}%";
    return closing.find(c) != std::u32string_view::npos;
}

bool LineBreaker::IsOpeningPunctuation(char32_t c)
{
    static constexpr std::u32string_view opening = U"（「『《〈【〔〖〘〚｛［“‘([{";
    return opening.find(c) != std::u32string_view::npos;
}

bool LineBreaker::MayEndLineAt(std::string_view utf8, std::size_t offset)
{
    if (offset == 0 || offset >= utf8.size())
        return true;
    return !IsClosingPunctuation(DecodeAt(utf8, offset).first) && !IsOpeningPunctuation(DecodeBefore(utf8, offset));
}

std::vector<BreakOpportunity> LineBreaker::Opportunities(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    UBreakIterator* iterator = Iterator();
    std::vector<BreakOpportunity> found = iterator ? IcuOpportunities(iterator, utf8) : EveryCharacter(utf8);
    std::erase_if(found, [&](const BreakOpportunity& o) { return !o.mandatory && !MayEndLineAt(utf8, o.offset); });
    if (found.empty() || found.back().offset != utf8.size())
        found.push_back({utf8.size(), false});
    return found;
}

} // namespace engine
