/*
 * Filters messages by severity and two switches, then hands them to stderr and to the registered
 * listeners. Settings and listeners sit in one process-wide state, created on first use and
 * reached through a single accessor.
 */
#include "engine/core/Log.h"

#include "engine/core/StateResets.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    bool enabled = true;
    bool verbose = false;
    bool stderrSink = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
};

LogState& State()
{
    static LogState state;
    static KeptReset reset;
    // This callback turns only the enabled switch back on; it leaves verbose, the stderr sink and
    // the listeners as they are.
    reset.Keep([] { Log::SetEnabled(true); });
    return state;
}

} // namespace

std::string_view LogTypeName(LogType type)
{
    switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view message)
{
    auto& state = State();
    bool always = type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
    if (!state.enabled && !state.verbose && !always)
        return;
    std::string text(message);
    // Printing the name through data() relies on LogTypeName returning views of whole,
    // zero-terminated literals.
    if (state.stderrSink)
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type).data(), text.c_str());
    // Copy, so a listener may add or remove listeners while it runs.
    auto listeners = state.listeners;
    // A listener removed during this loop still hears the current message; one added hears only
    // later ones. The stack trace is passed empty.
    for (auto& [id, listener] : listeners)
        listener(text, std::string(), type);
}

void Log::Milestone(std::string_view message)
{
    if (State().verbose)
        Write(LogType::Log, message);
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }
void Log::SetVerbose(bool verbose) { State().verbose = verbose; }
void Log::SetStderrSink(bool on) { State().stderrSink = on; }

int Log::AddListener(Listener listener)
{
    auto& state = State();
    state.listeners.emplace_back(state.nextId, std::move(listener));
    // Ids count up from 1 and are not reused after a removal.
    return state.nextId++;
}

void Log::RemoveListener(int id)
{
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

} // namespace engine
