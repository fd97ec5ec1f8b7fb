// The browser build has no ICU yet: its line-break iterator does not open,
// so LineBreaker breaks between any two characters, with the Chinese
// typesetter's rules on top (Chinese text breaks so anyway; a Latin word may
// be split). These are the ICU calls LineBreaker links against.
#include <unicode/ubrk.h>
#include <unicode/utext.h>

extern "C" {

UBreakIterator* ubrk_open(UBreakIteratorType, const char*, const UChar*, int32_t, UErrorCode* status)
{
    *status = U_UNSUPPORTED_ERROR;
    return nullptr;
}

void ubrk_close(UBreakIterator*) {}

void ubrk_setUText(UBreakIterator*, UText*, UErrorCode* status) { *status = U_UNSUPPORTED_ERROR; }

int32_t ubrk_first(UBreakIterator*) { return UBRK_DONE; }

int32_t ubrk_next(UBreakIterator*) { return UBRK_DONE; }

int32_t ubrk_getRuleStatus(UBreakIterator*) { return 0; }

UText* utext_openUTF8(UText* text, const char*, int64_t, UErrorCode* status)
{
    *status = U_UNSUPPORTED_ERROR;
    return text;
}

UText* utext_close(UText* text) { return text; }

const char* u_errorName(UErrorCode) { return "U_UNSUPPORTED_ERROR (no ICU in the browser build)"; }

} // extern "C"
