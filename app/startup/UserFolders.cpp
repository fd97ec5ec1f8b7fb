/*
 * Builds the two per-user paths by joining a base folder from the environment to a fixed
 * woodenfish name; the folders are neither created nor checked here.
 */
#include "app/startup/UserFolders.h"

#include <cstdlib>

namespace {

// The variable's folder when it names an absolute path, else $HOME/fallback.
std::string BaseFolder(const char* variable, const char* fallback)
{
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return value;
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the result is relative to the working directory, as in ./.config.
    return std::string(home && *home ? home : ".") + "/" + fallback;
}

} // namespace

std::string UserFolders::DataFolder() { return BaseFolder("XDG_DATA_HOME", ".local/share") + "/woodenfish"; }

std::string UserFolders::SettingsFile()
{
    return BaseFolder("XDG_CONFIG_HOME", ".config") + "/woodenfish/settings.toml";
}
