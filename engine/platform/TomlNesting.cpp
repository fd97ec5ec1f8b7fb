#include "engine/platform/TomlNesting.h"

#include <string>

namespace engine {
namespace {

// The index just past the string that starts at `at` (a basic or literal
// string, single- or triple-quoted), or the text's end when it is not closed.
std::size_t PastString(std::string_view text, std::size_t at)
{
    const char quote = text[at];
    const bool triple = text.substr(at, 3) == std::string(3, quote);
    const std::size_t open = triple ? 3 : 1;
    for (std::size_t i = at + open; i < text.size(); ++i) {
        if (quote == '"' && text[i] == '\\') {
            ++i;
            continue;
        }
        if (text[i] != quote)
            continue;
        if (!triple)
            return i + 1;
        if (text.substr(i, 3) == std::string(3, quote))
            return i + 3;
    }
    return text.size();
}

} // namespace

bool TomlNesting::Within(std::string_view text, int most)
{
    int parts = 1;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = PastString(text, i);
            continue;
        }
        if (c == '#') {
            while (i < text.size() && text[i] != '\n')
                ++i;
            continue;
        }
        if (c == '.') {
            if (++parts > most)
                return false;
        } else if (c != ' ' && c != '\t' && c != '_' && c != '-' && !(c >= '0' && c <= '9') &&
                   !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z')) {
            parts = 1; // anything else ends a dotted key
        }
        ++i;
    }
    return true;
}

} // namespace engine
