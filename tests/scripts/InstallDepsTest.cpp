// scripts/install-deps.sh run by a normal user on a machine without sudo
// cannot install anything: it stops and says what to run as root instead.
#include "support/RunCommand.h"
#include "support/TempFolder.h"

#include <BuildInfo.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(InstallDeps, WithoutRootOrSudoSaysWhatToRunAsRoot)
{
    TempFolder folder;
    // A PATH with only what the script needs, no sudo, and an id that says
    // the user is not root.
    const std::string bin = folder / "bin";
    fs::create_directories(bin);
    for (const char* tool : {"dpkg-query", "grep"}) {
        CommandResult found = RunCommand(std::string("command -v ") + tool);
        ASSERT_EQ(found.exitCode, 0) << tool;
        fs::create_symlink(found.output.substr(0, found.output.find('\n')), bin + "/" + tool);
    }
    WriteFileBytes(bin + "/id", "#!/bin/sh\necho 1000\n");
    fs::permissions(bin + "/id", fs::perms(0755));

    const std::string script = fs::path(WOODENFISH_ASSET_DIR).parent_path().string() + "/scripts/install-deps.sh";
    CommandResult run = RunCommand("env PATH=" + bin + " /bin/bash " + script + " woodenfish-no-such-package");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("sudo is not installed; as root, run:\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  apt-get install --no-install-recommends "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" woodenfish-no-such-package\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("command not found"), std::string::npos) << run.output;
}

} // namespace
