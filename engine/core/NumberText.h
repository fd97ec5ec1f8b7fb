#pragma once
// Numbers read from outside text (a command line, a script line). The whole
// text must be the number — no trailing letters, no blanks — and it must be
// finite and inside the caller's range; anything else answers none, so a
// caller can refuse it with its own message instead of running on a wrong value.
#include <optional>
#include <string_view>

namespace engine {

class NumberText {
public:
    static std::optional<double> Decimal(std::string_view text, double min, double max);
    static std::optional<long long> Whole(std::string_view text, long long min, long long max);
};

} // namespace engine
