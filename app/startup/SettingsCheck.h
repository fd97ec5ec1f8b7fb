#pragma once
// Checks the settings before anything reads them. Every setting the app reads
// is either required (no value would be right without it: the cipher key and
// vector, the account credentials, the ad ids, the song server) or optional
// with its default at its reader; a setting that is present must be of the
// right kind and shape. A missing required setting, or one that cannot work,
// stops the start with a message naming it: nothing may be shown as counted
// that the store could not keep.
#include <string>

class SettingsCheck {
public:
    // False with a message naming the first faulty setting.
    static bool Run(std::string& error);
};
