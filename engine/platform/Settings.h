#pragma once
// The build settings: settings.toml beside the installation data, or another file
// named on the command line. Values are read by dotted key ("store.key").
#include <optional>
#include <string>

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
