// The log's switch keeps a user's program quiet: plain messages and warnings
// only while it is on or the log is verbose; errors always.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Log;
using engine::LogType;

enum class Switch { Off, On };
enum class Verbose { No, Yes };

// One row of the truth table: a message is written when the switch is on, or verbose is on, or its
// type is Error, Assert or Exception. For example, Off with No and Warning gives false, while Off
// with Yes and Warning gives true.
struct LogCase {
    const char* name;
    Switch logSwitch;
    Verbose verbose;
    LogType type;
    bool written;
};

class LogSwitch : public ::testing::TestWithParam<LogCase> {
protected:
    // The switch, the verbose flag and the listeners belong to the log as a whole, so they outlast
    // a test and must be put back here. The listener also refers to a local of the test body,
    // which is gone by now; removing it keeps later messages from reaching that local.
    void TearDown() override
    {
        Log::SetEnabled(true);
        Log::SetVerbose(false);
        Log::RemoveListener(listener);
    }
    int listener = 0;
};

TEST_P(LogSwitch, WritesToStderrAndListenersOrNot)
{
    int heard = 0;
    listener = Log::AddListener([&](const std::string&, const std::string&, LogType) { ++heard; });
    Log::SetEnabled(GetParam().logSwitch == Switch::On);
    Log::SetVerbose(GetParam().verbose == Verbose::Yes);
    ::testing::internal::CaptureStderr();
    // Capturing starts after the settings are in place, so the captured text comes from this one
    // call and can be compared whole, prefix and newline included.
    Log::Write(GetParam().type, "a message");
    std::string written = ::testing::internal::GetCapturedStderr();
    if (GetParam().written) {
        EXPECT_EQ(written, "[" + std::string(engine::LogTypeName(GetParam().type)) + "] a message\n");
        EXPECT_EQ(heard, 1);
    } else {
        EXPECT_EQ(written, "");
        EXPECT_EQ(heard, 0);
    }
}

// The errors, asserts and exceptions are tried under the strictest setting, Off and not verbose.
// The lambda turns each name into part of the test's name, so names must be unique and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogSwitch,
    ::testing::Values(LogCase{"OffSilencesMessages", Switch::Off, Verbose::No, LogType::Log, false},
                      LogCase{"OffSilencesWarnings", Switch::Off, Verbose::No, LogType::Warning, false},
                      LogCase{"OffKeepsErrors", Switch::Off, Verbose::No, LogType::Error, true},
                      LogCase{"OffKeepsAsserts", Switch::Off, Verbose::No, LogType::Assert, true},
                      LogCase{"OffKeepsExceptions", Switch::Off, Verbose::No, LogType::Exception, true},
                      LogCase{"VerboseBringsMessagesBack", Switch::Off, Verbose::Yes, LogType::Log, true},
                      LogCase{"VerboseBringsWarningsBack", Switch::Off, Verbose::Yes, LogType::Warning, true},
                      LogCase{"OnWritesMessages", Switch::On, Verbose::No, LogType::Log, true}),
    [](const ::testing::TestParamInfo<LogCase>& info) { return std::string(info.param.name); });

} // namespace
