/*
 * Parses a whole string into a number with std::from_chars, which ignores the locale, and checks
 * the result against inclusive bounds.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<double> NumberText::Decimal(std::string_view text, double min, double max)
{
    double value = 0;
    const char* end = text.data() + text.size();
    auto [last, code] = std::from_chars(text.data(), end, value);
    // NaN compares false with both bounds, so the finite test is what refuses "nan". "12px" stops
    // at the p, short of end.
    if (text.empty() || code != std::errc() || last != end || !std::isfinite(value) || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<long long> NumberText::Whole(std::string_view text, long long min, long long max)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [last, code] = std::from_chars(text.data(), end, value);
    if (text.empty() || code != std::errc() || last != end || value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace engine
