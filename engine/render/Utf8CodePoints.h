#pragma once
// Reading UTF-8 a code point at a time; a broken sequence reads as U+FFFD of one byte.
#include <cstddef>
#include <string_view>
#include <utility>

namespace engine {

// The code point that starts at `at` and its length in bytes.
inline std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at)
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
inline char32_t CodePointBefore(std::string_view text, std::size_t at)
{
    std::size_t start = at;
    while (start > 0 && at - start < 4) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80)
            break;
    }
    auto [c, length] = CodePointAt(text, start);
    return start + length == at ? c : U'\uFFFD';
}

} // namespace engine
