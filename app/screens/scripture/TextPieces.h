#pragma once
// Cuts a scripture text into the pieces the reader shows one text node each:
// the text is trimmed (a byte-order mark and white space at both ends, the
// ideographic space included), then cut into consecutive pieces of at most
// `maxUnits` UTF-16 units. Lengths are counted in UTF-16 units, as the reader's
// budget is, but a cut falls only between code points, so a character outside
// the basic plane is never split across two pieces.
#include <string>
#include <string_view>
#include <vector>

class TextPieces {
public:
    static std::vector<std::string> Cut(std::string_view utf8, int maxUnits);
    static std::string_view Trim(std::string_view utf8);
    // UTF-16 units of a UTF-8 text (4-byte sequences count two).
    static int Utf16Length(std::string_view utf8);
};
