#pragma once
// The build settings: settings.toml beside the installation data, or another file
// named on the command line, with a user's own file read over it. Values are
// read by dotted key ("store.key").
//
// A user's file changes only the keys it names, and only when all of it is
// right: a file that does not parse, names a key the settings do not have or
// gives a value of another type is not used at all, and every problem is
// reported with the file, line and key.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Settings {
public:
    // The kind of value a key holds, so that a check can tell a missing setting
    // from one of the wrong kind.
    enum class Kind { Missing, Text, Integer, Number, Boolean, Other };

    // Loads a file; on a parse error returns false with a message naming the file,
    // line and column in `error`.
    static bool Load(const std::string& path, std::string& error);
    // Replaces the settings with a TOML text (tests).
    static bool LoadText(const std::string& text, std::string& error);
    // Reads a user's file over the loaded settings. A missing file changes
    // nothing and is fine; a wrong one changes nothing and answers false with
    // one "file:line: key \"a.b\": what" per problem.
    static bool LoadOver(const std::string& path, std::vector<std::string>& problems);
    static bool LoadTextOver(const std::string& text, const std::string& sourceName, std::vector<std::string>& problems);
    static void Clear();

    static std::optional<std::string> GetString(const std::string& dottedKey);
    static std::optional<long long> GetInt(const std::string& dottedKey);
    static std::optional<double> GetFloat(const std::string& dottedKey);
    static std::optional<bool> GetBool(const std::string& dottedKey);
    static Kind KindOf(const std::string& dottedKey);

    static std::string String(const std::string& dottedKey, const std::string& fallback) { return GetString(dottedKey).value_or(fallback); }
    static long long Int(const std::string& dottedKey, long long fallback) { return GetInt(dottedKey).value_or(fallback); }
    static double Float(const std::string& dottedKey, double fallback) { return GetFloat(dottedKey).value_or(fallback); }
    static bool Bool(const std::string& dottedKey, bool fallback) { return GetBool(dottedKey).value_or(fallback); }
};

} // namespace engine
