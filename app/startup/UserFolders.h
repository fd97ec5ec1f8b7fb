#pragma once
// Where Linux keeps a user's things (the XDG base directories): player data
// under $XDG_DATA_HOME, the user's own settings under $XDG_CONFIG_HOME. A
// variable that is unset, empty or not an absolute path is ignored, as the
// standard says, and the usual folder under $HOME is used instead.
#include <string>

class UserFolders {
public:
    // $XDG_DATA_HOME/woodenfish, else ~/.local/share/woodenfish.
    static std::string DataFolder();
    // $XDG_CONFIG_HOME/woodenfish/settings.toml, else ~/.config/woodenfish/settings.toml.
    static std::string SettingsFile();
};
