#pragma once
// Keys and buttons pressed this frame, for code that polls instead of handling
// pointer events. The frame loop feeds it and clears it at the start of a frame.
#include <set>
#include <string>

namespace engine {

enum class Key { Space, Enter, Escape, Left, Right, Up, Down, Backspace, Letter };

class Input {
public:
    // Pressed during this frame.
    static bool GetKeyDown(Key key) { return keysDown_.count(Code(key, 0)) > 0; }
    static bool GetLetterDown(char letter) { return keysDown_.count(Code(Key::Letter, letter)) > 0; }
    static bool GetMouseButtonDown(int button) { return buttonsDown_.count(button) > 0; }
    static bool AnyKeyDown() { return !keysDown_.empty() || !buttonsDown_.empty(); }

    static void PressKey(Key key, char letter = 0) { keysDown_.insert(Code(key, letter)); }
    static void PressMouseButton(int button) { buttonsDown_.insert(button); }
    static void BeginFrame()
    {
        keysDown_.clear();
        buttonsDown_.clear();
    }
    // "space", "enter", "escape", "left", ..., or one letter; false when unknown.
    static bool PressKeyNamed(const std::string& name);

private:
    static int Code(Key key, char letter) { return static_cast<int>(key) * 256 + static_cast<unsigned char>(letter); }
    static inline std::set<int> keysDown_;
    static inline std::set<int> buttonsDown_;
};

} // namespace engine
