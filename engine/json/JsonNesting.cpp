/*
 * Walks the text once and counts the brackets open outside strings, giving up at the first one
 * beyond the limit. It does not judge whether the JSON is valid.
 */
#include "engine/json/JsonNesting.h"

namespace engine {

bool JsonNesting::Within(std::string_view text, int most)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i; // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With most = 2, "[[" passes and a third "[" returns false.
            if (++depth > most)
                return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 is ignored, so it cannot lower the count and make
            // room for deeper nesting later.
            --depth;
        }
    }
    return true;
}

} // namespace engine
