#pragma once
// One captured log line, kept by the diagnostics overlay.
#include "engine/core/Log.h"

#include <string>

struct LogDataInfo {
    LogDataInfo(std::string log_, std::string logStrace_, engine::LogType logType_)
        : log(std::move(log_)), logStrace(std::move(logStrace_)), logType(logType_) {}

    std::string log;            // the message
    std::string logStrace;      // the stack trace
    engine::LogType logType;    // severity
};
