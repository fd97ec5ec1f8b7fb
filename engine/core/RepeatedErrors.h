#pragma once
// Errors that come back with every attempt (a full disk refusing each strike)
// are logged the first time only; when the fault ends, each is told once more
// with how many times it came back, so the log stays short and loses nothing.
#include <cstdint>
#include <map>
#include <string>

namespace engine {

class RepeatedErrors {
public:
    // Logs `line` as an error unless it was logged since the last End.
    void Log(const std::string& line);
    // The fault is over: each line that came back is logged as a warning with
    // its count, and the next occurrence of any line is logged again.
    void End();
    bool Any() const { return !repeats_.empty(); }

private:
    std::map<std::string, std::int64_t> repeats_; // line → times it came back after the first
};

} // namespace engine
