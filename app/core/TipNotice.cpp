/*
 * Opens the tip panel, then broadcasts the text to it. The order matters: the bus calls the
 * listeners of that moment and keeps nothing for a panel that registers later.
 */
#include "app/core/TipNotice.h"

#include "app/core/MessageManager.h"

namespace {

std::function<void()>& PanelOpener()
{
    static std::function<void()> opener;
    return opener;
}

} // namespace

void TipNotice::Show(const std::string& text)
{
    if (PanelOpener())
        PanelOpener()();
    MessageManager::BroadMessage<std::string>("OnHandleTipMessage", text);
}

void TipNotice::SetPanelOpener(std::function<void()> opener) { PanelOpener() = std::move(opener); }
