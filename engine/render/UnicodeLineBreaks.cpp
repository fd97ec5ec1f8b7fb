#include "engine/render/UnicodeLineBreaks.h"
#include "engine/render/Utf8CodePoints.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace engine {
namespace {

// Unicode's line-breaking classes that the plain rules tell apart.
enum class Kind {
    Letter,      // AL (ambiguous ones too, as ICU resolves them)
    Ideograph,   // ID: Chinese, kana, fullwidth letters and digits
    Digit,       // NU
    Space,       // SP
    LineFeed,    // LF and the other mandatory breaks
    Return,      // CR
    Combining,   // CM, ZWJ: they take the class of the character they follow
    Glue,        // GL, WJ: no break on either side
    ZeroWidth,   // ZW: a break after it
    Opening,     // OP: no break after
    Closing,     // CL, CP: no break before
    Exclamation, // EX
    Infix,       // IS
    Slash,       // SY
    Quote,       // QU: no break on either side
    Hyphen,      // HY
    BreakAfter,  // BA
    NonStarter,  // NS
    Inseparable, // IN
    Dash,        // B2: no break between two
    Prefix,      // PR
    Postfix,     // PO
    ClosingAscii, // CP: a closing bracket that glues to a following letter
    OpeningAscii, // OP not East Asian: a letter or digit glues to it
};

struct Range {
    char32_t first, last;
    Kind kind;
};

// Sorted; a code point in none is a letter. The curly double quotes are
// an opening and a closing mark, as ICU's rules for Chinese take them.
constexpr Range Ranges[] = {
    {0x09, 0x09, Kind::BreakAfter},     {0x0A, 0x0A, Kind::LineFeed},       {0x0B, 0x0C, Kind::LineFeed},
    {0x0D, 0x0D, Kind::Return},         {0x20, 0x20, Kind::Space},          {0x21, 0x21, Kind::Exclamation},
    {0x22, 0x22, Kind::Quote},          {0x24, 0x24, Kind::Prefix},         {0x25, 0x25, Kind::Postfix},
    {0x27, 0x27, Kind::Quote},          {0x28, 0x28, Kind::OpeningAscii},   {0x29, 0x29, Kind::ClosingAscii},
    {0x2B, 0x2B, Kind::Prefix},         {0x2C, 0x2C, Kind::Infix},          {0x2D, 0x2D, Kind::Hyphen},
    {0x2E, 0x2E, Kind::Infix},          {0x2F, 0x2F, Kind::Slash},          {0x30, 0x39, Kind::Digit},
    {0x3A, 0x3B, Kind::Infix},          {0x3F, 0x3F, Kind::Exclamation},    {0x5B, 0x5B, Kind::OpeningAscii},
    {0x5C, 0x5C, Kind::Prefix},         {0x5D, 0x5D, Kind::ClosingAscii},   {0x7B, 0x7B, Kind::OpeningAscii},
    {0x7C, 0x7C, Kind::BreakAfter},     {0x7D, 0x7D, Kind::Closing},        {0x85, 0x85, Kind::LineFeed},
    {0xA0, 0xA0, Kind::Glue},           {0xA2, 0xA2, Kind::Postfix},        {0xA3, 0xA5, Kind::Prefix},
    {0xAB, 0xAB, Kind::Quote},          {0xB0, 0xB0, Kind::Postfix},        {0xB1, 0xB1, Kind::Prefix},
    {0xBB, 0xBB, Kind::Quote},          {0x0300, 0x036F, Kind::Combining},  {0x2000, 0x2006, Kind::BreakAfter},
    {0x2007, 0x2007, Kind::Glue},       {0x2008, 0x200A, Kind::BreakAfter}, {0x200B, 0x200B, Kind::ZeroWidth},
    {0x200D, 0x200D, Kind::Combining},  {0x2010, 0x2010, Kind::BreakAfter}, {0x2011, 0x2011, Kind::Glue},
    {0x2012, 0x2013, Kind::BreakAfter}, {0x2014, 0x2014, Kind::Dash},       {0x2018, 0x2019, Kind::Quote},
    {0x201C, 0x201C, Kind::OpeningAscii}, {0x201D, 0x201D, Kind::Closing},      {0x2024, 0x2026, Kind::Inseparable}, {0x2028, 0x2029, Kind::LineFeed},
    {0x202F, 0x202F, Kind::Glue},       {0x2030, 0x2037, Kind::Postfix},    {0x2039, 0x203A, Kind::Quote},
    {0x2060, 0x2060, Kind::Glue},       {0x2103, 0x2103, Kind::Postfix},    {0x22EF, 0x22EF, Kind::Inseparable},    {0x2E80, 0x2FFF, Kind::Ideograph},
    {0x3000, 0x3000, Kind::BreakAfter}, {0x3001, 0x3002, Kind::Closing},    {0x3003, 0x3004, Kind::Ideograph},
    {0x3005, 0x3005, Kind::NonStarter}, {0x3006, 0x3007, Kind::Ideograph},  {0x3008, 0x3008, Kind::Opening},
    {0x3009, 0x3009, Kind::Closing},    {0x300A, 0x300A, Kind::Opening},    {0x300B, 0x300B, Kind::Closing},
    {0x300C, 0x300C, Kind::Opening},    {0x300D, 0x300D, Kind::Closing},    {0x300E, 0x300E, Kind::Opening},
    {0x300F, 0x300F, Kind::Closing},    {0x3010, 0x3010, Kind::Opening},    {0x3011, 0x3011, Kind::Closing},
    {0x3012, 0x3013, Kind::Ideograph},  {0x3014, 0x3014, Kind::Opening},    {0x3015, 0x3015, Kind::Closing},
    {0x3016, 0x3016, Kind::Opening},    {0x3017, 0x3017, Kind::Closing},    {0x3018, 0x3018, Kind::Opening},
    {0x3019, 0x3019, Kind::Closing},    {0x301A, 0x301A, Kind::Opening},    {0x301B, 0x301B, Kind::Closing},
    {0x301C, 0x301C, Kind::NonStarter}, {0x301D, 0x301D, Kind::Opening},    {0x301E, 0x301F, Kind::Closing},
    {0x3020, 0x303A, Kind::Ideograph},  {0x303B, 0x303C, Kind::NonStarter}, {0x303D, 0x30FA, Kind::Ideograph},
    {0x30FB, 0x30FB, Kind::NonStarter}, {0x30FC, 0x30FC, Kind::NonStarter}, {0x30FD, 0x30FE, Kind::NonStarter},
    {0x30FF, 0x9FFF, Kind::Ideograph},  {0xA000, 0xA4CF, Kind::Ideograph},  {0xAC00, 0xD7A3, Kind::Ideograph},
    {0xF900, 0xFAFF, Kind::Ideograph},  {0xFE00, 0xFE0F, Kind::Combining},  {0xFE30, 0xFE4F, Kind::Ideograph},
    {0xFEFF, 0xFEFF, Kind::Glue},       {0xFF01, 0xFF01, Kind::Exclamation}, {0xFF02, 0xFF03, Kind::Ideograph},
    {0xFF04, 0xFF04, Kind::Prefix},     {0xFF05, 0xFF05, Kind::Postfix},    {0xFF06, 0xFF07, Kind::Ideograph},
    {0xFF08, 0xFF08, Kind::Opening},    {0xFF09, 0xFF09, Kind::Closing},    {0xFF0A, 0xFF0B, Kind::Ideograph},
    {0xFF0C, 0xFF0C, Kind::Closing},    {0xFF0D, 0xFF0D, Kind::Ideograph},  {0xFF0E, 0xFF0E, Kind::Closing},
    {0xFF0F, 0xFF19, Kind::Ideograph},  {0xFF1A, 0xFF1B, Kind::NonStarter}, {0xFF1C, 0xFF1E, Kind::Ideograph},
    {0xFF1F, 0xFF1F, Kind::Exclamation}, {0xFF20, 0xFF3A, Kind::Ideograph}, {0xFF3B, 0xFF3B, Kind::Opening},
    {0xFF3C, 0xFF3C, Kind::Ideograph},  {0xFF3D, 0xFF3D, Kind::Closing},    {0xFF3E, 0xFF5A, Kind::Ideograph},
    {0xFF5B, 0xFF5B, Kind::Opening},    {0xFF5C, 0xFF5C, Kind::Ideograph},  {0xFF5D, 0xFF5D, Kind::Closing},
    {0xFF5E, 0xFF5E, Kind::Ideograph},  {0xFF5F, 0xFF5F, Kind::Opening},    {0xFF60, 0xFF61, Kind::Closing},
    {0xFF62, 0xFF62, Kind::Opening},    {0xFF63, 0xFF64, Kind::Closing},    {0xFFE0, 0xFFE0, Kind::Postfix},
    {0xFFE1, 0xFFE1, Kind::Prefix},     {0xFFE5, 0xFFE6, Kind::Prefix},     {0x1F000, 0x1FAFF, Kind::Ideograph},
    {0x20000, 0x3FFFD, Kind::Ideograph},
};

Kind KindOf(char32_t c)
{
    const Range* range = std::upper_bound(std::begin(Ranges), std::end(Ranges), c,
                                          [](char32_t value, const Range& r) { return value < r.first; });
    if (range == std::begin(Ranges))
        return Kind::Letter;
    --range;
    return c <= range->last ? range->kind : Kind::Letter;
}

bool IsLetter(Kind k) { return k == Kind::Letter; }
bool IsClosing(Kind k) { return k == Kind::Closing || k == Kind::ClosingAscii; }
bool IsOpening(Kind k) { return k == Kind::Opening || k == Kind::OpeningAscii; }
bool IsAffix(Kind k) { return k == Kind::Prefix || k == Kind::Postfix; }

// The pair rules for `before` (the last character that is not a combining
// mark) and `after`; `beforeSpaces` is the last character before the spaces
// that `before` is one of; `inNumber`: digits, then only slashes and infix
// marks, lead up to `after`. True: a line may end between them.
bool MayBreak(Kind beforeSpaces, Kind before, Kind after, bool inNumber)
{
    if (after == Kind::Space || after == Kind::ZeroWidth || before == Kind::Glue)
        return false;
    if (after == Kind::Glue && before != Kind::Space && before != Kind::BreakAfter && before != Kind::Hyphen)
        return false;
    if (IsClosing(after) || after == Kind::Exclamation || after == Kind::Infix || after == Kind::Slash)
        return false;
    if (IsOpening(beforeSpaces))
        return false;
    if (IsClosing(beforeSpaces) && after == Kind::NonStarter)
        return false;
    if (beforeSpaces == Kind::Dash && after == Kind::Dash)
        return false;
    if (before == Kind::Space || before == Kind::ZeroWidth)
        return true;
    if (after == Kind::Quote || before == Kind::Quote)
        return false;
    if (after == Kind::BreakAfter || after == Kind::Hyphen || after == Kind::NonStarter || after == Kind::Inseparable)
        return false;
    // Words and numbers stay whole.
    const bool digitAfter = after == Kind::Digit;
    if ((IsLetter(before) && digitAfter) || (before == Kind::Digit && IsLetter(after)))
        return false;
    if ((before == Kind::Prefix && after == Kind::Ideograph) || (before == Kind::Ideograph && after == Kind::Postfix))
        return false;
    if ((IsAffix(before) && IsLetter(after)) || (IsLetter(before) && IsAffix(after)))
        return false;
    if (digitAfter && (IsAffix(before) || IsOpening(before) || before == Kind::Hyphen || before == Kind::Infix ||
                       (before == Kind::Slash && inNumber) || before == Kind::Digit))
        return false;
    if ((before == Kind::Digit || IsClosing(before)) && IsAffix(after))
        return false;
    if (IsAffix(before) && IsOpening(after))
        return false;
    if ((IsLetter(before) || before == Kind::Infix) && IsLetter(after))
        return false;
    if ((IsLetter(before) || before == Kind::Digit) && after == Kind::OpeningAscii)
        return false;
    if (before == Kind::ClosingAscii && (IsLetter(after) || digitAfter))
        return false;
    return true;
}

} // namespace

std::vector<BreakOpportunity> UnicodeLineBreaks::Plain(std::string_view utf8)
{
    std::vector<BreakOpportunity> found;
    Kind before = Kind::Letter, beforeSpaces = Kind::Letter;
    bool inNumber = false;
    for (std::size_t at = 0; at < utf8.size();) {
        auto [c, length] = CodePointAt(utf8, at);
        Kind kind = KindOf(c);
        if (at > 0) {
            if (before == Kind::LineFeed || (before == Kind::Return && kind != Kind::LineFeed))
                found.push_back({at, true});
            else if (kind != Kind::Combining && kind != Kind::LineFeed && kind != Kind::Return &&
                     MayBreak(beforeSpaces, before, kind, inNumber))
                found.push_back({at, false});
        }
        at += length;
        const bool marksBefore = before != Kind::Space && before != Kind::LineFeed && before != Kind::Return &&
                                 before != Kind::ZeroWidth;
        if (kind == Kind::Combining && at > length && marksBefore)
            continue; // it takes the class of the character it marks
        if (kind == Kind::Combining)
            kind = Kind::Letter;
        inNumber = kind == Kind::Digit || (inNumber && (kind == Kind::Slash || kind == Kind::Infix));
        before = kind;
        if (kind != Kind::Space)
            beforeSpaces = kind;
    }
    if (!utf8.empty())
        found.push_back({utf8.size(), before == Kind::LineFeed || before == Kind::Return});
    return found;
}

std::vector<BreakOpportunity> UnicodeLineBreaks::Find(std::string_view utf8)
{
    std::optional<std::vector<BreakOpportunity>> icu = ByIcu(utf8);
    return icu ? std::move(*icu) : Plain(utf8);
}

} // namespace engine
