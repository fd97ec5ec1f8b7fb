#include "app/core/TipNotice.h"

#include "app/core/MessageManager.h"
#include "engine/core/Log.h"
#include "engine/core/ShortText.h"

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
    // Tips carry outside text too (a server's error, an address): kept to a toast's length.
    constexpr std::size_t MostCharacters = 300;
    MessageManager::BroadMessage<std::string>("OnHandleTipMessage", engine::ShortText::Cut(text, MostCharacters));
}

void TipNotice::ShowFailure(const std::string& tip, const std::string& details)
{
    engine::Log::Error(details);
    Show(tip);
}

void TipNotice::SetPanelOpener(std::function<void()> opener) { PanelOpener() = std::move(opener); }
