/*
 * Finds the close button in the panel's container and routes its click to ClosePanel, through a
 * handle so that a click after the panel is gone does nothing.
 */
#include "app/screens/settings/FeedPanel.h"

void FeedPanel::OnAwaken()
{
    if (PanelContainer* container = panelContainer.Get())
        closeBtn = container->Get<engine::Button>("CloseBtn");
    if (engine::Button* close = closeBtn.Get()) {
        engine::Handle<FeedPanel> self(this);
        close->AddClickListener([self] {
            if (FeedPanel* panel = self.Get())
                panel->OnHandleCloseBtn();
        });
    }
}

void FeedPanel::OnOpenPanel() { BasePanel::OnOpenPanel(); }
void FeedPanel::ClosePanel() { BasePanel::ClosePanel(); }
void FeedPanel::OnHandleCloseBtn() { ClosePanel(); }
