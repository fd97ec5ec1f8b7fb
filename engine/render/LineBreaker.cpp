/*
 * Filters Unicode's line breaks by Chinese typesetting rules: Opportunities gets the breaks and
 * Typeset drops those that MayEndLineAt refuses, working on byte offsets into the UTF-8 text.
 */
#include "engine/render/LineBreaker.h"

#include "engine/render/UnicodeLineBreaks.h"
#include "engine/render/Utf8CodePoints.h"

#include <string>

namespace engine {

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
    // In "（a" the opening mark takes three bytes, so offset 3 is refused: the code point before it
    // is an opening one.
    return !IsClosingPunctuation(CodePointAt(utf8, offset).first) && !IsOpeningPunctuation(CodePointBefore(utf8, offset));
}

std::vector<BreakOpportunity> LineBreaker::Typeset(std::string_view utf8, std::vector<BreakOpportunity> unicode)
{
    // Mandatory breaks stay even beside such marks.
    std::erase_if(unicode, [&](const BreakOpportunity& o) { return !o.mandatory && !MayEndLineAt(utf8, o.offset); });
    // The end is appended only if missing, so non-empty text has at least one break.
    if (!utf8.empty() && (unicode.empty() || unicode.back().offset != utf8.size()))
        unicode.push_back({utf8.size(), false});
    return unicode;
}

std::vector<BreakOpportunity> LineBreaker::Opportunities(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    return Typeset(utf8, UnicodeLineBreaks::Find(utf8));
}

} // namespace engine
