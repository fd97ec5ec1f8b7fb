// The browser's line breaking on any bytes (a user's typed text reaches it):
// the breaks go forward, lie on character starts inside the text, and the
// last is its end; a line feed's break is mandatory.
#include "engine/render/LineBreaker.h"
#include "engine/render/UnicodeLineBreaks.h"
#include "engine/render/Utf8CodePoints.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void Check(std::string_view text, const std::vector<engine::BreakOpportunity>& breaks)
{
    if (text.empty()) {
        if (!breaks.empty())
            std::abort();
        return;
    }
    if (breaks.empty() || breaks.back().offset != text.size())
        std::abort();
    std::vector<bool> starts(text.size() + 1, false);
    for (std::size_t at = 0; at < text.size(); at += engine::CodePointAt(text, at).second)
        starts[at] = true;
    starts[text.size()] = true;
    std::size_t last = 0;
    for (const engine::BreakOpportunity& b : breaks) {
        if (b.offset <= last || b.offset > text.size() || !starts[b.offset])
            std::abort();
        if (text[b.offset - 1] == '\n' && !b.mandatory)
            std::abort();
        last = b.offset;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<engine::BreakOpportunity> plain = engine::UnicodeLineBreaks::Plain(text);
    Check(text, plain);
    Check(text, engine::LineBreaker::Typeset(text, plain));
    return 0;
}
