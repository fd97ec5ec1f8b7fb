/*
 * Works out the player's folders from the environment, then the password database, handing an
 * empty string up through each step when no base is found.
 */
#include "app/startup/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// The variable's folder when it names an absolute path, else home/fallback;
// empty without either.
std::string BaseFolder(const char* variable, const char* fallback)
{
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return value;
    std::string home = UserFolders::HomeFolder();
    return home.empty() ? "" : home + "/" + fallback;
}

// An empty base has to stay empty: joined regardless, it would give "/woodenfish" at the root of
// the file system.
std::string Within(const std::string& base, const char* name) { return base.empty() ? "" : base + name; }

} // namespace

std::string UserFolders::HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    // The record lies in storage that a later getpwuid call may overwrite, so the path is copied
    // out as it is returned.
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir && account->pw_dir[0] == '/')
        return account->pw_dir;
    return "";
}

std::string UserFolders::DataFolder() { return Within(BaseFolder("XDG_DATA_HOME", ".local/share"), "/woodenfish"); }

std::string UserFolders::SettingsFile()
{
    return Within(BaseFolder("XDG_CONFIG_HOME", ".config"), "/woodenfish/settings.toml");
}
