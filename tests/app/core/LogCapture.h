/*
 * A listener registered on construction appends each message with its type to one list, and the
 * accessors copy texts out of it in order of arrival. The destructor uses the id from the
 * registration to take the listener off again.
 */
#pragma once
// Collects the engine log's messages while a test runs.
#include "engine/core/Log.h"

#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture()
    {
        id = engine::Log::AddListener([this](const std::string& message, const std::string&, engine::LogType type) {
            entries.push_back({message, type});
        });
    }
    ~LogCapture() { engine::Log::RemoveListener(id); }
    // The listener holds this object's address, and a copy would carry the same id and unregister
    // the original's listener when destroyed.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Entry {
        std::string message;
        engine::LogType type;
    };

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> messages;
        for (auto& entry : entries)
            messages.push_back(entry.message);
        return messages;
    }
    // Messages of errors only.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> messages;
        for (auto& entry : entries)
            if (entry.type == engine::LogType::Error)
                messages.push_back(entry.message);
        return messages;
    }
    void Clear() { entries.clear(); }

    std::vector<Entry> entries;

private:
    int id = 0;
};
