/*
 * Walks the bytes once, noting where the last allowed character starts, and cuts as soon as one
 * character too many turns up.
 */
#include "engine/core/ShortText.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so the mask leaves 0x80 for them alone.
bool StartsACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

} // namespace

std::string ShortText::Cut(std::string_view text, std::size_t mostCharacters)
{
    if (mostCharacters == 0)
        return {};
    std::size_t characters = 0;
    std::size_t keep = text.size(); // bytes of the first mostCharacters - 1 characters
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!StartsACharacter(text[i]))
            continue;
        // Cutting "abcd" to 3 sets keep to 2 at "c"; "d" is the fourth character, so the result is
        // "ab…".
        if (characters == mostCharacters - 1)
            keep = i;
        if (++characters > mostCharacters)
            return std::string(text.substr(0, keep)) + "\xE2\x80\xA6";
    }
    return std::string(text);
}

} // namespace engine
