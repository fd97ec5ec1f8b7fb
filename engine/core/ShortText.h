#pragma once
// Outside text (a setting, a server's message) cut to a length before it
// reaches a label, a title or a tip: a few hundred thousand characters would
// stall the text layout for minutes. The cut falls between UTF-8 characters
// and ends in an ellipsis.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class ShortText {
public:
    // `text` when it has at most `mostCharacters` characters, else its first
    // `mostCharacters` - 1 characters and "…".
    static std::string Cut(std::string_view text, std::size_t mostCharacters);
};

} // namespace engine
