// The XDG base directories: a variable is used only when it names an absolute
// path; otherwise the usual folder under $HOME.
#include "app/startup/UserFolders.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

// One setting of the two XDG variables and the paths expected. An unset variable and an empty one
// are separate inputs, hence the optional.
struct FolderCase {
    const char* name;
    std::optional<std::string> dataHome;     // XDG_DATA_HOME; none: unset
    std::optional<std::string> configHome;   // XDG_CONFIG_HOME; none: unset
    const char* dataFolder;
    const char* settingsFile;
};

class UserFoldersFrom : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UserFoldersFrom, TheEnvironment)
{
    // Declared first so that the changes to the process's environment last only as long as this
    // test.
    ScopedEnvironment environment;
    // A fixed HOME makes the fallback paths the same on every machine.
    environment.Set("HOME", "/home/ann");
    environment.Set("XDG_DATA_HOME", GetParam().dataHome);
    environment.Set("XDG_CONFIG_HOME", GetParam().configHome);
    EXPECT_EQ(UserFolders::DataFolder(), GetParam().dataFolder);
    EXPECT_EQ(UserFolders::SettingsFile(), GetParam().settingsFile);
}

// Each variable is used only if its value starts at the root: "/data" gives /data/woodenfish.
// Unset, empty, "data" and "./conf" all fall back to the folders under HOME.
INSTANTIATE_TEST_SUITE_P(
    Variables, UserFoldersFrom,
    ::testing::Values(FolderCase{"Unset", std::nullopt, std::nullopt, "/home/ann/.local/share/woodenfish",
                                 "/home/ann/.config/woodenfish/settings.toml"},
                      FolderCase{"Absolute", "/data", "/conf", "/data/woodenfish", "/conf/woodenfish/settings.toml"},
                      FolderCase{"Empty", "", "", "/home/ann/.local/share/woodenfish",
                                 "/home/ann/.config/woodenfish/settings.toml"},
                      FolderCase{"RelativeIsIgnored", "data", "./conf", "/home/ann/.local/share/woodenfish",
                                 "/home/ann/.config/woodenfish/settings.toml"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// Without a usable HOME the account's home folder from the password database
// is used, never a folder relative to wherever the program was started.
struct HomeCase {
    // One HOME that cannot be used: unset, empty or relative.
    const char* name;
    std::optional<std::string> home;   // HOME; none: unset
};

class UserFoldersWithoutHome : public ::testing::TestWithParam<HomeCase> {};

TEST_P(UserFoldersWithoutHome, UseTheAccountsHome)
{
    // The expected home comes from the same database the code has to fall back on, so the test
    // holds for whichever account runs it.
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr) << "the test runs under an account with a home";
    // Copied at once, because getpwuid returns storage that a later call may overwrite, and the
    // calls under test may look the account up again.
    const std::string home = account->pw_dir;
    ScopedEnvironment environment;
    environment.Set("HOME", GetParam().home);
    // Both variables are cleared, as an absolute path in either would hide the fallback to the
    // home folder.
    environment.Set("XDG_DATA_HOME", std::nullopt);
    environment.Set("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(UserFolders::HomeFolder(), home);
    EXPECT_EQ(UserFolders::DataFolder(), home + "/.local/share/woodenfish");
    EXPECT_EQ(UserFolders::SettingsFile(), home + "/.config/woodenfish/settings.toml");
}

INSTANTIATE_TEST_SUITE_P(Homes, UserFoldersWithoutHome,
                         ::testing::Values(HomeCase{"Unset", std::nullopt}, HomeCase{"Empty", ""},
                                           HomeCase{"Relative", "home/ann"}),
                         [](const ::testing::TestParamInfo<HomeCase>& info) { return std::string(info.param.name); });

} // namespace
