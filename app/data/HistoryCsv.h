#pragma once
// The merit history as CSV, for people who keep their own records: a header
// line, then one line a day in date order:
//   date,merit,strikes,automatic,granted
//   2026-12-24,1180,150,30,1000
// Lines end in "\n"; merit is the sum of the other three.
#include "app/data/MeritDay.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HistoryCsv {
public:
    static constexpr const char* Header = "date,merit,strikes,automatic,granted";

    static std::string Text(const std::map<int, MeritDay>& days);
    // The days of a text written by Text, or none with the line that is wrong.
    static std::optional<std::vector<MeritDay>> Parse(std::string_view text, std::string& error);
    // Writes Text(days) to `path` through a temporary file and a rename, so the
    // file is whole or as it was; false with the reason. Only a regular file
    // (or none) is replaced: a link, a device or a pipe is refused untouched.
    static bool Export(const std::string& path, const std::map<int, MeritDay>& days, std::string& error);
};
