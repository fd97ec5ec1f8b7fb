#pragma once
// Shows a line in the tip toast from any room of the app: opens the tip panel
// through the opener the start-up wiring hands over (the panel manager sits
// above the services that need a tip), then broadcasts "OnHandleTipMessage".
#include <functional>
#include <string>

class TipNotice {
public:
    static void Show(const std::string& text);
    // Opens the tip panel; until one is set, a tip is only broadcast.
    static void SetPanelOpener(std::function<void()> opener);
};
