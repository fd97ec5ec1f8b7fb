#pragma once
// The engine log: one process-wide switch, five severities, a message event for
// overlays and tests, and stderr as the default sink. The switch (the app's
// debug switch) silences plain messages and warnings, so a user's program is
// quiet; errors, asserts and exceptions are always written. Verbose brings the
// whole log back whatever the switch says (--verbose).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

std::string_view LogTypeName(LogType type);

class Log {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Assert(std::string_view message) { Write(LogType::Assert, message); }
    static void Exception(std::string_view message) { Write(LogType::Exception, message); }
    static void Write(LogType type, std::string_view message);
    // A moment that an outside measurement waits for (the first frame drawn, a
    // screen opened): a plain message written only when verbose.
    static void Milestone(std::string_view message);

    static void SetEnabled(bool enabled);
    static bool Enabled();
    static void SetVerbose(bool verbose);

    // Listeners hear every message that is written. Returns an id for removal.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    static void SetStderrSink(bool on);
};

} // namespace engine
