#pragma once
// Collects the engine log's messages while it lives. The messages still go to
// stderr unless the capture is told to keep them off it (a test that provokes
// many on purpose).
#include "engine/core/Log.h"

#include <string>
#include <vector>

enum class LogEcho { Stderr, Off };

class LogCapture {
public:
    struct Entry {
        std::string message;
        engine::LogType type;
    };

    explicit LogCapture(LogEcho echo = LogEcho::Stderr) : echoOff_(echo == LogEcho::Off)
    {
        if (echoOff_)
            engine::Log::SetStderrSink(false);
        id_ = engine::Log::AddListener([this](const std::string& message, const std::string&, engine::LogType type) {
            entries_.push_back({message, type});
        });
    }
    ~LogCapture()
    {
        engine::Log::RemoveListener(id_);
        if (echoOff_)
            engine::Log::SetStderrSink(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> messages;
        for (const auto& entry : entries_)
            messages.push_back(entry.message);
        return messages;
    }
    // Messages of errors only.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> messages;
        for (const auto& entry : entries_)
            if (entry.type == engine::LogType::Error)
                messages.push_back(entry.message);
        return messages;
    }
    int Count(engine::LogType type) const
    {
        int count = 0;
        for (const auto& entry : entries_)
            count += entry.type == type;
        return count;
    }
    // Messages of `type` that contain `part`.
    int Count(engine::LogType type, const std::string& part) const
    {
        int count = 0;
        for (const auto& entry : entries_)
            count += entry.type == type && entry.message.find(part) != std::string::npos;
        return count;
    }

private:
    bool echoOff_ = false;
    int id_ = 0;
    std::vector<Entry> entries_;
};
