/*
 * Finds line breaks by giving the UTF-8 text to ICU's line iterator, which each thread opens once
 * and reuses for later texts. No value means ICU could not be used; an empty list means it ran and
 * found no boundary.
 */
#include "engine/render/UnicodeLineBreaks.h"

#include "engine/core/Log.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace {

struct IteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// One iterator a thread, opened on first use; null when ICU has no line rules.
UBreakIterator* Iterator()
{
    thread_local std::unique_ptr<UBreakIterator, IteratorCloser> iterator;
    // Set before the attempt, so a failed open is logged once per thread and not repeated.
    thread_local bool tried = false;
    if (!tried) {
        tried = true;
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(ubrk_open(UBRK_LINE, "zh", nullptr, 0, &status));
        if (U_FAILURE(status)) {
            iterator.reset();
            Log::Error(std::string("No line-break rules (ICU): ") + u_errorName(status) + "; the plain rules break lines");
        }
    }
    return iterator.get();
}

} // namespace

std::optional<std::vector<BreakOpportunity>> UnicodeLineBreaks::ByIcu(std::string_view utf8)
{
    UBreakIterator* iterator = Iterator();
    if (!iterator)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    UText text = UTEXT_INITIALIZER;
    utext_openUTF8(&text, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    ubrk_setUText(iterator, &text, &status);
    if (U_FAILURE(status)) {
        utext_close(&text);
        return std::nullopt;
    }
    std::vector<BreakOpportunity> found;
    ubrk_first(iterator);
    // Starting with next leaves out offset 0, but the end of the text is reported. Offsets count
    // UTF-8 bytes: "ab cd" gives 3 and 5.
    for (int32_t at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) {
        const bool hard = ubrk_getRuleStatus(iterator) >= UBRK_LINE_HARD;
        found.push_back({std::size_t(at), hard});
    }
    utext_close(&text);
    return found;
}

} // namespace engine
