/*
 * Adds a listener to the shared engine log when built and removes it when destroyed, storing each
 * message with its type for tests to read or count in between.
 */
#pragma once
// Collects the engine log's messages while it lives, and keeps them off stderr.
#include "engine/core/Log.h"

#include <string>
#include <vector>

class CapturedLog {
public:
    struct Line {
        engine::LogType type;
        std::string message;
    };

    CapturedLog()
    {
        engine::Log::SetStderrSink(false);
        id_ = engine::Log::AddListener([this](const std::string& message, const std::string&, engine::LogType type) {
            lines_.push_back({type, message});
        });
    }
    // The listener captures this object's address, and a copy would hold the same id and remove
    // the listener a second time.
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog()
    {
        // The listener writes to lines_, so it has to go before the members are destroyed.
        engine::Log::RemoveListener(id_);
        engine::Log::SetStderrSink(true);
    }

    const std::vector<Line>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    int Count(engine::LogType type) const
    {
        int count = 0;
        for (const auto& line : lines_)
            count += line.type == type;
        return count;
    }
    // Messages of `type` that contain `part`.
    int Count(engine::LogType type, const std::string& part) const
    {
        // An empty part is found in every message, which makes this equal to the count by type.
        int count = 0;
        for (const auto& line : lines_)
            count += line.type == type && line.message.find(part) != std::string::npos;
        return count;
    }

private:
    int id_ = 0;
    std::vector<Line> lines_;
};
