#pragma once
// The tip toast: a strip with a short text that rises from its resting place
// for one second, after which the panel closes itself. A sender opens the panel
// (PanelType::TipPanel) and then broadcasts "OnHandleTipMessage" with the text.
// There is no queue: a new tip replaces the text and restarts the rise, and only
// the last rise closes the panel. Registered with close type Hide, since its bus
// listener is never removed.
#include "app/ui/BasePanel.h"
#include "engine/core/Handle.h"
#include "engine/time/TweenHandle.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <string>

class TipPanel : public BasePanel {
public:
    static constexpr float RiseHeight = 300;   // anchored Y at the end of the rise
    static constexpr float RiseSeconds = 1.0f;

    TipPanel() = default;

    std::span<const ViewEntry> Children() const override;
    void OnOpenPanel() override;
    void ClosePanel() override;

    // Listener of "OnHandleTipMessage".
    void OnHandleTipMessage(std::string str);

protected:
    void OnAwaken() override;
    void Init() override;
    void RefreshPanel() override;

private:
    engine::Handle<engine::Text> tipText;         // "Tip"
    engine::Handle<engine::UIRect> tipRectTrans;  // "TipMask": the strip, shown, hidden and raised
    engine::TweenHandle tipTweener;               // the current rise, or none
};
