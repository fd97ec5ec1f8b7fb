#include "engine/platform/Input.h"

#include <cctype>
#include <map>

namespace engine {

bool Input::KeyNamed(const std::string& name, Key& key, char& letter)
{
    static const std::map<std::string, Key> named{
        {"space", Key::Space}, {"enter", Key::Enter}, {"return", Key::Enter}, {"escape", Key::Escape},
        {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down}, {"backspace", Key::Backspace},
    };
    if (auto it = named.find(name); it != named.end()) {
        key = it->second;
        letter = 0;
        return true;
    }
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        key = Key::Letter;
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
