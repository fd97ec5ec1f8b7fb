// The real binary through a sign-in and strikes: the engine log reaches the
// output with the shipped settings of the source tree (for developers), not
// with the settings the install ships, unless --verbose asks for it.
#include "support/AppProcess.h"
#include "support/ScopedEnvironment.h"

#include <BuildInfo.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string InstalledSettings = std::string(WOODENFISH_BUILD_DIR) + "/packaging/settings.toml";

enum class Logged { No, Yes };

struct QuietCase {
    const char* name;
    std::string args;
    Logged logged;
};

class QuietLogRun : public ::testing::TestWithParam<QuietCase> {};

TEST_P(QuietLogRun, WritesTheLogOrNot)
{
    AppProcess app;
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", app.Folder() + "/config");
    AppRun run = app.RunScript("wait 1\nclick LoginBtn\nwait 0.5\nclick SignInConfirmBtn\nwait 3\n"
                               "press Mask\nwait 0.3\nkey space\nwait 0.3\nprint DayValue\nquit\n",
                               GetParam().args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    if (GetParam().logged == Logged::Yes) {
        EXPECT_NE(run.output.find("[Log] account service: signed in as "), std::string::npos) << run.output;
    } else {
        EXPECT_EQ(run.output, "2\n") << "the counts and nothing else";
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, QuietLogRun,
                         ::testing::Values(QuietCase{"SourceTreeSettingsLog", "", Logged::Yes},
                                           QuietCase{"InstalledSettingsAreQuiet", "--settings " + InstalledSettings, Logged::No},
                                           QuietCase{"VerboseLogsWhateverTheSettings",
                                                     "--verbose --settings " + InstalledSettings, Logged::Yes}),
                         [](const ::testing::TestParamInfo<QuietCase>& info) { return std::string(info.param.name); });

} // namespace
