/*
 * Repeats are keyed on the exact text of a line, so two lines that differ in one character are
 * counted apart.
 */
#include "engine/core/RepeatedErrors.h"

#include "engine/core/Log.h"

namespace engine {

void RepeatedErrors::Log(const std::string& line)
{
    auto [entry, first] = repeats_.try_emplace(line, 0);
    if (first)
        Log::Error(line);
    else
        ++entry->second;
}

void RepeatedErrors::End()
{
    // A line logged just once still has count 0 and needs no warning.
    for (const auto& [line, times] : repeats_)
        if (times > 0)
            Log::Warning("the error \"" + line + "\" came back " + std::to_string(times) + " more times");
    repeats_.clear();
}

} // namespace engine
