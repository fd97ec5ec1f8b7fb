/*
 * Splits table text into lines and columns and converts column text to numbers. The functions
 * share no state; a parse that fails returns nullopt and puts the reason in `failure`, which is
 * left untouched on success.
 */
#include "app/config/CsvText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

} // namespace

std::vector<std::string> CsvText::SplitLines(std::string_view text)
{
    // Left in place, the mark would become part of the first line's first column.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The last line sets `start` to size + 1, which ends the loop. For "a\n" a pass at start 2
    // finds nothing to add, so a final line feed yields no extra line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> CsvText::SplitColumns(const std::string& line)
{
    std::vector<std::string> columns;
    std::size_t start = 0;
    // Always gives at least one column, which lets callers read columns[0] unchecked: "" gives one
    // empty column and "1,,x," gives "1", "", "x", "".
    for (;;) {
        std::size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
            columns.push_back(line.substr(start));
            return columns;
        }
        columns.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string CsvText::Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

bool CsvText::IsBlank(std::string_view line) { return Trim(line).empty(); }

std::optional<std::int32_t> CsvText::ParseInt(std::string_view text, std::string& failure)
{
    std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    // from_chars accepts a leading minus but not a plus.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Text left over after the number is refused, so "12a" fails here. An overflowing number is
    // still consumed to its last digit, so "99999999999" passes this test and is reported as out
    // of range below.
    if (digits.empty() || error == std::errc::invalid_argument || end != digits.data() + digits.size()) {
        failure = "the text is not an integer";
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        failure = "the integer is out of range";
        return std::nullopt;
    }
    return value;
}

std::optional<float> CsvText::ParseFloat(std::string_view text, std::string& failure)
{
    std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error == std::errc::invalid_argument || end != digits.data() + digits.size()) {
        failure = "the text is not a number";
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        failure = "the number is out of range";
        return std::nullopt;
    }
    return value;
}
