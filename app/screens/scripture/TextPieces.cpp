/*
 * Splits UTF-8 text by byte offset while measuring it in UTF-16 units. Cut trims the text, asks
 * LineBreaker where lines may end, then walks forward: BudgetEnd gives the furthest byte a piece
 * may reach, and a break at or before it becomes the actual end. Trim returns a view into the
 * caller's text, while Cut copies its pieces into strings of their own.
 */
#include "app/screens/scripture/TextPieces.h"

#include "engine/render/LineBreaker.h"

#include <algorithm>
#include <cassert>
#include <optional>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";
constexpr std::string_view AsciiSpace = " \t\n\v\f\r";

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    // ASCII and stray continuation bytes both count one, so malformed text still moves forward.
    return 1;
}

// Where a piece that starts at `start` ends when it holds as many whole code
// points as `maxUnits` UTF-16 units allow.
std::size_t BudgetEnd(std::string_view text, std::size_t start, int maxUnits)
{
    int units = 0;
    std::size_t at = start;
    while (at < text.size()) {
        // A sequence broken off at the end of the text is shortened to the bytes that are there.
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        // A four-byte sequence is a surrogate pair in UTF-16. With a budget of 3, two letters and
        // such a character need 4 units, so the piece ends after the letters.
        const int width = length == 4 ? 2 : 1;
        if (units + width > maxUnits)
            break;
        units += width;
        at += length;
    }
    return at;
}

bool StartsWith(std::string_view text, std::string_view part) { return text.substr(0, part.size()) == part; }
bool EndsWith(std::string_view text, std::string_view part)
{
    return text.size() >= part.size() && text.substr(text.size() - part.size()) == part;
}

} // namespace

std::string_view TextPieces::Trim(std::string_view utf8)
{
    // Goes first, as the mark would hide white space behind it from the loop below.
    if (StartsWith(utf8, ByteOrderMark))
        utf8.remove_prefix(ByteOrderMark.size());
    // Repeats until a pass removes nothing, so ASCII and ideographic spaces may be mixed in any
    // order.
    for (bool trimmed = true; trimmed && !utf8.empty();) {
        trimmed = false;
        if (AsciiSpace.find(utf8.front()) != std::string_view::npos) {
            utf8.remove_prefix(1);
            trimmed = true;
        } else if (StartsWith(utf8, IdeographicSpace)) {
            utf8.remove_prefix(IdeographicSpace.size());
            trimmed = true;
        }
    }
    for (bool trimmed = true; trimmed && !utf8.empty();) {
        trimmed = false;
        if (AsciiSpace.find(utf8.back()) != std::string_view::npos) {
            utf8.remove_suffix(1);
            trimmed = true;
        } else if (EndsWith(utf8, IdeographicSpace)) {
            utf8.remove_suffix(IdeographicSpace.size());
            trimmed = true;
        }
    }
    return utf8;
}

int TextPieces::Utf16Length(std::string_view utf8)
{
    int units = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[at]));
        units += length == 4 ? 2 : 1;
        at += length;
    }
    return units;
}

std::vector<std::string> TextPieces::Cut(std::string_view utf8, int maxUnits)
{
    // With a budget of 1, a four-byte character would never fit: BudgetEnd would return its start
    // and the loop would add empty pieces forever.
    assert(maxUnits >= 2 && "a piece must hold a character outside the basic plane");
    const std::string_view text = Trim(utf8);
    const std::vector<engine::BreakOpportunity> breaks = engine::LineBreaker::Opportunities(text);
    std::vector<std::string> pieces;
    std::size_t pieceStart = 0;
    while (pieceStart < text.size()) {
        const std::size_t budgetEnd = BudgetEnd(text, pieceStart, maxUnits);
        std::size_t end = budgetEnd;
        if (budgetEnd < text.size()) {
            // The piece ends a paragraph when it can, else where a line may end.
            std::optional<std::size_t> paragraphEnd, lineEnd;
            // Skips breaks at or before the start, which would make an empty piece. The search
            // relies on the offsets being in ascending order.
            auto at = std::partition_point(breaks.begin(), breaks.end(),
                                           [&](const engine::BreakOpportunity& b) { return b.offset <= pieceStart; });
            // Later breaks overwrite earlier ones, so the last of each kind within the budget
            // remains.
            for (; at != breaks.end() && at->offset <= budgetEnd; ++at)
                (at->mandatory ? paragraphEnd : lineEnd) = at->offset;
            // A paragraph end wins even over a later line end: with breaks at 420 (paragraph) and
            // 690 (line), the piece ends at 420. Without either, it is cut at the budget.
            end = paragraphEnd.value_or(lineEnd.value_or(budgetEnd));
        }
        pieces.emplace_back(text.substr(pieceStart, end - pieceStart));
        pieceStart = end;
    }
    return pieces;
}
