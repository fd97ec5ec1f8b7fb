#pragma once
// Where Unicode's line-breaking rules let a line end, before the Chinese
// typesetter's own rules (LineBreaker). The desktop asks ICU's line break
// iterator; the browser's build has no ICU and uses the plain rules, which
// break Chinese, Latin words, numbers, spaces, quotes and dashes as ICU does.
#include "engine/render/BreakOpportunity.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class UnicodeLineBreaks {
public:
    // ICU's breaks where the build has ICU and its line rules open, else the
    // plain rules'. The last is the end of the text; none for an empty text.
    static std::vector<BreakOpportunity> Find(std::string_view utf8);

    // ICU's line break iterator's; none without it.
    static std::optional<std::vector<BreakOpportunity>> ByIcu(std::string_view utf8);

    // The plain rules: the pair rules of Unicode's line breaking for the
    // classes such texts hold, without dictionaries or scripts' tailorings.
    static std::vector<BreakOpportunity> Plain(std::string_view utf8);
};

} // namespace engine
