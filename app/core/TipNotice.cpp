#include "app/core/TipNotice.h"

#include "app/core/MessageManager.h"
#include "engine/core/Log.h"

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

void TipNotice::ShowFailure(const std::string& tip, const std::string& details)
{
    engine::Log::Error(details);
    Show(tip);
}

void TipNotice::SetPanelOpener(std::function<void()> opener) { PanelOpener() = std::move(opener); }
