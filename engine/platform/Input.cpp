#include "engine/platform/Input.h"

#include <cctype>
#include <map>

namespace engine {

bool Input::PressKeyNamed(const std::string& name)
{
    static const std::map<std::string, Key> named{
        {"space", Key::Space}, {"enter", Key::Enter}, {"return", Key::Enter}, {"escape", Key::Escape},
        {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down}, {"backspace", Key::Backspace},
    };
    if (auto it = named.find(name); it != named.end()) {
        PressKey(it->second);
        return true;
    }
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        PressKey(Key::Letter, static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
        return true;
    }
    return false;
}

} // namespace engine
