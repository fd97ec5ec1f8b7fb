#pragma once
// The phone's back button; on a desktop, the Escape key. What going back means
// belongs to the app, which hands it over once at start; the frame loop calls
// it once for each press, after the frame's input has come in.
#include <functional>

namespace engine {

class BackButton {
public:
    static void SetHandler(std::function<void()> handler);
    // Calls the handler when Escape was pressed this frame.
    static void Step();

private:
    static inline std::function<void()> handler_;
};

} // namespace engine
