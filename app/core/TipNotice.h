#pragma once
// Shows a line in the tip toast from any room of the app: opens the tip panel
// through the opener the start-up wiring hands over (the panel manager sits
// above the services that need a tip), then broadcasts "OnHandleTipMessage".
// A tip is a short sentence of the app's own; what a platform or a library
// says about a failure (English, paths, addresses) goes to the log only.
#include <functional>
#include <string>

class TipNotice {
public:
    static void Show(const std::string& text);
    // A failure: `details` to the log as an error, `tip` to the toast.
    static void ShowFailure(const std::string& tip, const std::string& details);
    // Opens the tip panel; until one is set, a tip is only broadcast.
    static void SetPanelOpener(std::function<void()> opener);
};
