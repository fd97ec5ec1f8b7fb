/*
 * Shows a short text on a strip and lets the strip rise, closing the panel when the rise ends.
 * Awakening subscribes to the message, opening hides the strip, and the message shows it again and
 * starts the tween.
 */
#include "app/screens/tip/TipPanel.h"

#include "app/core/MessageManager.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Tweens.h"

std::span<const ViewEntry> TipPanel::Children() const
{
    static const ViewEntry table[] = {
        ViewEntry::Child("Tip", &TipPanel::tipText),
        ViewEntry::Child("TipMask", &TipPanel::tipRectTrans),
    };
    return table;
}

void TipPanel::OnAwaken()
{
    MessageManager::AddListener("OnHandleTipMessage",
                                MessageManager::CallBack<std::string>(this, &TipPanel::OnHandleTipMessage));
}

void TipPanel::Init() { BasePanel::Init(); }

void TipPanel::OnOpenPanel()
{
    BasePanel::OnOpenPanel();
    if (tipRectTrans)
        tipRectTrans->Owner()->SetActive(false);
}

void TipPanel::RefreshPanel() { BasePanel::RefreshPanel(); }

void TipPanel::ClosePanel() { BasePanel::ClosePanel(); }

void TipPanel::OnHandleTipMessage(std::string str)
{
    engine::UIRect* strip = tipRectTrans.Get();
    if (!strip)
        return;
    strip->Owner()->SetActive(true);
    if (tipText)
        tipText->SetText(std::move(str));
    // The earlier rise has to stop first, or its completion would close the panel under the new
    // text.
    if (tipTweener)
        tipTweener.Kill();
    strip->SetAnchoredPosition({0, 0});
    // A handle instead of this, so a completion that outlives the panel does nothing.
    engine::Handle<TipPanel> self(this);
    tipTweener = engine::Tweens::MoveAnchoredY(strip, RiseHeight, RiseSeconds).From(0).OnComplete([self] {
        if (TipPanel* panel = self.Get())
            panel->ClosePanel();
    });
}
