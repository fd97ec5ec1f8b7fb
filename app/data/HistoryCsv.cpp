/*
 * Turns the history's days into CSV text and back, and writes that text to a file. Parse stops at
 * the first line that fails and then returns no days at all, so a caller never gets part of a
 * history. Each line is checked by itself: neither date order nor repeated dates are looked at.
 */
#include "app/data/HistoryCsv.h"

#include "engine/core/NumberText.h"
#include "engine/storage/FileSystem.h"

#include <limits>

namespace {

// Empty fields are kept, so "a,,b" gives three fields and an empty line gives one. The views point
// into the text of `line` and must not outlive it.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

std::optional<MeritDay> ParseLine(std::string_view line)
{
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 5)
        return std::nullopt;
    const std::optional<int> day = MeritDay::ParseDate(fields[0]);
    constexpr long long Most = std::numeric_limits<std::int64_t>::max();
    auto merit = engine::NumberText::Whole(fields[1], 0, Most);
    auto strikes = engine::NumberText::Whole(fields[2], 0, Most);
    auto automatic = engine::NumberText::Whole(fields[3], 0, Most);
    auto granted = engine::NumberText::Whole(fields[4], 0, Most);
    if (!day || !merit || !strikes || !automatic || !granted)
        return std::nullopt;
    MeritDay parsed{*day, *strikes, *automatic, *granted};
    // The merit column adds no data and serves as a check: 150 strikes, 30 automatic and 1000
    // granted need a merit of 1180, or the line is refused.
    if (parsed.Merit() != *merit)
        return std::nullopt;
    return parsed;
}

} // namespace

std::string HistoryCsv::Text(const std::map<int, MeritDay>& days)
{
    std::string text = std::string(Header) + "\n";
    for (const auto& [number, day] : days)
        text += MeritDay::DateText(number) + "," + std::to_string(day.Merit()) + "," + std::to_string(day.strikes) + ","
              + std::to_string(day.automatic) + "," + std::to_string(day.granted) + "\n";
    return text;
}

std::optional<std::vector<MeritDay>> HistoryCsv::Parse(std::string_view text, std::string& error)
{
    std::vector<MeritDay> days;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without "\n" is still read, and a final "\n" leaves nothing behind, so it
        // does not count as an extra empty line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (lineNumber == 1) {
            if (line != Header) {
                error = "line 1 is not the header \"" + std::string(Header) + "\"";
                return std::nullopt;
            }
            continue;
        }
        auto day = ParseLine(line);
        if (!day) {
            error = "line " + std::to_string(lineNumber) + " is no day: \"" + std::string(line) + "\"";
            return std::nullopt;
        }
        days.push_back(*day);
    }
    // Only an empty text leaves the count at 0; a header alone is a valid history without days.
    if (lineNumber == 0) {
        error = "the text is empty";
        return std::nullopt;
    }
    return days;
}

bool HistoryCsv::Export(const std::string& path, const std::map<int, MeritDay>& days, std::string& error)
{
    return engine::FileSystem::IsReplaceable(path, error) && engine::FileSystem::WriteAtomic(path, Text(days), error);
}
