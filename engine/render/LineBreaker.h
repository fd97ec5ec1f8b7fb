#pragma once
// Where a text may end a line. Unicode's line-breaking rules
// (UnicodeLineBreaks: words of Latin letters and digits stay whole, Chinese
// breaks between characters) with the rules a Chinese typesetter adds on top:
// no line starts with closing punctuation (，。、；：？！）」』》 …) and none ends
// with opening punctuation (（「『《 …).
#include "engine/render/BreakOpportunity.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class LineBreaker {
public:
    // Every place a line may end, in order; the last is the end of the text.
    // Empty text has none.
    static std::vector<BreakOpportunity> Opportunities(std::string_view utf8);

    // Unicode's breaks `unicode` of `utf8` with the typesetter's rules on top.
    static std::vector<BreakOpportunity> Typeset(std::string_view utf8, std::vector<BreakOpportunity> unicode);

    // The typesetter's rules, for one code point.
    static bool IsClosingPunctuation(char32_t c);
    static bool IsOpeningPunctuation(char32_t c);

    // Whether a line may end at `offset` of `utf8` by the typesetter's rules
    // (ICU aside): neither before a closing mark nor after an opening one.
    static bool MayEndLineAt(std::string_view utf8, std::size_t offset);
};

} // namespace engine
