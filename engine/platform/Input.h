#pragma once
// Keys, buttons and the pointer as polled state, for code that polls instead of
// handling pointer events: what went down or up this frame, what is held, where
// the pointer is and how far the wheel turned. The frame loop feeds it (a touch
// arrives as the primary button, SDL makes mouse events of touches) and starts
// each frame with BeginFrame, which forgets this frame's presses, releases and
// wheel but keeps what is held.
#include "engine/core/Math.h"
#include "engine/core/StateResets.h"

#include <set>
#include <string>

namespace engine {

// Undo is the desktop's undo chord (Ctrl+Z), not a key of its own.
enum class Key { Space, Enter, Escape, Left, Right, Up, Down, Backspace, Letter,
                 F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Undo };

class Input {
public:
    // Pressed during this frame.
    static bool GetKeyDown(Key key) { return keysDown_.count(Code(key, 0)) > 0; }
    static bool GetLetterDown(char letter) { return keysDown_.count(Code(Key::Letter, letter)) > 0; }
    static bool GetMouseButtonDown(int button) { return buttonsDown_.count(button) > 0; }
    static bool AnyKeyDown() { return !keysDown_.empty() || !buttonsDown_.empty(); }
    // Held now (button 0: the primary button or a touch).
    static bool GetMouseButton(int button) { return buttonsHeld_.count(button) > 0; }
    static bool AnyMouseButtonHeld() { return !buttonsHeld_.empty(); }
    // Released during this frame.
    static bool GetMouseButtonUp(int button) { return buttonsUp_.count(button) > 0; }
    // Canvas screen space: pixels, y up, origin bottom-left.
    static Vector2 MousePosition() { return mousePosition_; }
    // Wheel turned this frame, in wheel steps (fractions from a touch-pad);
    // y > 0 rolled away from the user, x > 0 to the right.
    static Vector2 MouseScrollDelta() { return scrollDelta_; }

    static void PressKey(Key key, char letter = 0) { KeepForReset(), keysDown_.insert(Code(key, letter)); }
    static void PressMouseButton(int button)
    {
        KeepForReset();
        buttonsDown_.insert(button);
        buttonsHeld_.insert(button);
    }
    static void ReleaseMouseButton(int button)
    {
        if (buttonsHeld_.erase(button) > 0)
            buttonsUp_.insert(button);
    }
    static void MoveMouse(Vector2 position) { KeepForReset(), mousePosition_ = position; }
    static void ScrollMouse(Vector2 delta) { KeepForReset(), scrollDelta_ = scrollDelta_ + delta; }
    static void BeginFrame()
    {
        keysDown_.clear();
        buttonsDown_.clear();
        buttonsUp_.clear();
        scrollDelta_ = {};
    }
    // Forgets everything, held buttons too (tests, a new run).
    static void Reset()
    {
        BeginFrame();
        buttonsHeld_.clear();
        mousePosition_ = {};
    }
    // "space", "enter", "escape", "left", ..., "f1" to "f12", or one letter; false when unknown.
    static bool PressKeyNamed(const std::string& name);
    // The key a name means, without pressing it.
    static bool KeyNamed(const std::string& name, Key& key, char& letter);

private:
    static void KeepForReset() { reset_.Keep([] { Reset(); }); }
    static int Code(Key key, char letter) { return static_cast<int>(key) * 256 + static_cast<unsigned char>(letter); }
    static inline KeptReset reset_;
    static inline std::set<int> keysDown_;
    static inline std::set<int> buttonsDown_;
    static inline std::set<int> buttonsHeld_;
    static inline std::set<int> buttonsUp_;
    static inline Vector2 mousePosition_;
    static inline Vector2 scrollDelta_;
};

} // namespace engine
