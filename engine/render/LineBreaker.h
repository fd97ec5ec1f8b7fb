#pragma once
// Where a text may end a line. Unicode's line-breaking rules (ICU's line break
// iterator: words of Latin letters and digits stay whole, Chinese breaks
// between characters) with the rules a Chinese typesetter adds on top: no line
// starts with closing punctuation (，。、；：？！）」』》 …) and none ends with
// opening punctuation (（「『《 …). This is the one place that knows ICU.
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

struct BreakOpportunity {
    std::size_t offset = 0;   // UTF-8 byte offset a line may end at (the next line starts here)
    bool mandatory = false;   // after a line feed: the line must end here
};

class LineBreaker {
public:
    // Every place a line may end, in order; the last is the end of the text.
    // Empty text has none.
    static std::vector<BreakOpportunity> Opportunities(std::string_view utf8);

    // The typesetter's rules, for one code point.
    static bool IsClosingPunctuation(char32_t c);
    static bool IsOpeningPunctuation(char32_t c);

    // Whether a line may end at `offset` of `utf8` by the typesetter's rules
    // (ICU aside): neither before a closing mark nor after an opening one.
    static bool MayEndLineAt(std::string_view utf8, std::size_t offset);
};

} // namespace engine
