#pragma once
// Where Linux keeps a user's things (the XDG base directories): player data
// under $XDG_DATA_HOME, the user's own settings under $XDG_CONFIG_HOME. A
// variable that is unset, empty or not an absolute path is ignored, as the
// standard says, and the usual folder under the home folder is used instead:
// $HOME, or the account's home in the password database when HOME is unset or
// not absolute. With neither, there is no such folder (an empty name) and the
// caller says so: nothing is written under the current folder.
#include <string>

class UserFolders {
public:
    // $XDG_DATA_HOME/woodenfish, else ~/.local/share/woodenfish; empty without a home.
    static std::string DataFolder();
    // $XDG_CONFIG_HOME/woodenfish/settings.toml, else ~/.config/woodenfish/settings.toml;
    // empty without a home.
    static std::string SettingsFile();
    // The home folder: $HOME when absolute, else the password database's; empty when neither.
    static std::string HomeFolder();
};
