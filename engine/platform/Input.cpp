/*
 * Turns key names into the key and letter pair that PressKey stores, ignoring case. Named keys are
 * tried first, then single letters.
 */
#include "engine/platform/Input.h"

#include <cctype>
#include <map>

namespace engine {

bool Input::KeyNamed(const std::string& name, Key& key, char& letter)
{
    static const std::map<std::string, Key> named{
        {"space", Key::Space}, {"enter", Key::Enter}, {"return", Key::Enter}, {"escape", Key::Escape},
        {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down}, {"backspace", Key::Backspace},
        {"f1", Key::F1}, {"f2", Key::F2}, {"f3", Key::F3}, {"f4", Key::F4}, {"f5", Key::F5}, {"f6", Key::F6},
        {"f7", Key::F7}, {"f8", Key::F8}, {"f9", Key::F9}, {"f10", Key::F10}, {"f11", Key::F11}, {"f12", Key::F12},
        {"undo", Key::Undo},
    };
    std::string lower;
    // The cast matters: std::tolower is undefined for a negative char other than EOF.
    for (char c : name)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (auto it = named.find(lower); it != named.end()) {
        key = it->second;
        // GetKeyDown looks up a key with letter 0, so named keys must carry 0.
        letter = 0;
        return true;
    }
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        key = Key::Letter;
        // Lower case is what GetLetterDown must ask for: "A" is stored as 8 * 256 + 97 = 2145, the
        // code of 'a'.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        return true;
    }
    return false;
}

bool Input::PressKeyNamed(const std::string& name)
{
    Key key;
    char letter;
    if (!KeyNamed(name, key, letter))
        return false;
    PressKey(key, letter);
    return true;
}

} // namespace engine
