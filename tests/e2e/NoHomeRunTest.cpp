// A start with no home folder at all: HOME unset and an account the password
// database does not know (a user namespace maps the test to such an id). The
// data must then be named by XDG_DATA_HOME or --data-dir; without either the
// start is refused and nothing is written where the program was started.
#include "support/AppProcess.h"
#include "support/RunCommand.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/types.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

struct NoHomeCase {
    const char* name;
    std::string environment;   // set for the run; "{dir}" stands for the test's folder
    std::string args;
    int exitCode;
    const char* message;       // part of the output
    const char* dataFile;      // a file the run stores under {dir}, or none
};

void PrintTo(const NoHomeCase& c, std::ostream* out) { *out << c.name; }

const NoHomeCase NoHomeCases[] = {
    {"NeitherVariableNorFolderIsRefused", "", "", 2,
     "woodenfish: no home folder to keep the data in: set HOME or XDG_DATA_HOME, or give --data-dir DIR", nullptr},
    {"XdgDataHomeIsEnough", "XDG_DATA_HOME={dir}/xdg", "", 0, "", "xdg/woodenfish/appdata"},
    {"DataDirIsEnough", "", "--data-dir {dir}/given", 0, "", "given/appdata"},
};

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// An id no account of this machine has.
uid_t UnknownId()
{
    uid_t id = 54321;
    while (getpwuid(id))
        ++id;
    return id;
}

class NoHomeRun : public ::testing::TestWithParam<NoHomeCase> {};

TEST_P(NoHomeRun, StoresOnlyWhereItIsTold)
{
    const NoHomeCase& c = GetParam();
    if (RunCommand("unshare --user true").exitCode != 0)
        GTEST_SKIP() << "user namespaces are not available here";
    AppProcess app;
    const std::string started = app.Folder() + "/started";
    std::filesystem::create_directory(started);
    std::string script = app.Write("script.txt", "frames 3\nquit\n");
    const std::string id = std::to_string(UnknownId());
    AppRun run = AppProcess::Run("--headless --script " + script + " " + Replaced(c.args, "{dir}", app.Folder()),
                                 "cd " + started + " && env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME " +
                                     Replaced(c.environment, "{dir}", app.Folder()) + " unshare --user --map-user=" +
                                     id + " --map-group=" + id);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    if (c.dataFile)
        EXPECT_TRUE(std::filesystem::exists(app.Folder() + "/" + c.dataFile)) << run.output;
    EXPECT_TRUE(std::filesystem::is_empty(started)) << "nothing is written under the folder it was started in";
}

INSTANTIATE_TEST_SUITE_P(Starts, NoHomeRun, ::testing::ValuesIn(NoHomeCases),
                         [](const ::testing::TestParamInfo<NoHomeCase>& info) { return std::string(info.param.name); });

} // namespace
