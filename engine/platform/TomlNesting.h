#pragma once
// A bound on how deep a TOML text nests before it reaches the parser. Arrays
// and inline tables are held to a depth by the parser itself, but a dotted key
// ("a.a.a...") or a table header of a hundred thousand parts recurses once a
// part and overflows the stack.
#include <string_view>

namespace engine {

class TomlNesting {
public:
    // Far more parts than any setting's key, far fewer than the stack holds.
    static constexpr int MostKeyParts = 64;

    // True when no dotted key of `text` has more than `most` parts. Strings
    // and comments are skipped; a decimal number counts as two parts.
    static bool Within(std::string_view text, int most = MostKeyParts);
};

} // namespace engine
