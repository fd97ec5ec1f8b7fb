// What Emscripten 3.1.6's C++ library (libc++ 14) and C library lack that
// the code uses, included before every file of the web build.
#pragma once
#ifdef __cplusplus
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept
{
    return __builtin_bit_cast(To, from);
}
#endif

// Floating-point text in the "C" locale, the shortest that reads back the same.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general)
{
    char buffer[128];
    size_t length = size_t(last - first) < sizeof buffer - 1 ? size_t(last - first) : sizeof buffer - 1;
    memcpy(buffer, first, length);
    buffer[length] = 0;
    if (length == 0 || buffer[0] == ' ' || buffer[0] == '+' || buffer[0] == '\t')
        return {first, errc::invalid_argument};
    char* end = nullptr;
    double read = strtod(buffer, &end);
    if (end == buffer)
        return {first, errc::invalid_argument};
    value = read;
    return {first + (end - buffer), errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general)
{
    double wide = 0;
    from_chars_result result = from_chars(first, last, wide, format);
    if (result.ec == errc{})
        value = float(wide);
    return result;
}

inline to_chars_result to_chars(char* first, char* last, double value)
{
    char buffer[64];
    int length = 0;
    for (int precision = 1; precision <= 17; ++precision) {
        length = snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (strtod(buffer, nullptr) == value)
            break;
    }
    if (length > last - first)
        return {last, errc::value_too_large};
    memcpy(first, buffer, size_t(length));
    return {first + length, errc{}};
}

} // namespace std
#endif

#include <fcntl.h>
#include <stdio.h>

#ifndef RENAME_EXCHANGE
#define RENAME_EXCHANGE 2
// The page's file system lives in memory and is copied out between frames,
// so an exchange made of three renames is never seen half done.
static inline int renameat2(int, const char* from, int, const char* to, unsigned int flags)
{
    if (flags != RENAME_EXCHANGE)
        return rename(from, to);
    char aside[4096];
    snprintf(aside, sizeof aside, "%s.exchange", to);
    if (rename(to, aside) != 0)
        return -1;
    if (rename(from, to) != 0) {
        rename(aside, to);
        return -1;
    }
    return rename(aside, from);
}
#endif
