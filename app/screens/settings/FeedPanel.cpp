/*
 * Binds the one button, CloseBtn, to ClosePanel; opening and closing both pass straight on to
 * BasePanel.
 */
#include "app/screens/settings/FeedPanel.h"

std::span<const ViewEntry> FeedPanel::Children() const
{
    static const ViewEntry table[] = {ViewEntry::Click("CloseBtn", &FeedPanel::OnHandleCloseBtn)};
    return table;
}

void FeedPanel::OnOpenPanel() { BasePanel::OnOpenPanel(); }
void FeedPanel::ClosePanel() { BasePanel::ClosePanel(); }
void FeedPanel::OnHandleCloseBtn() { ClosePanel(); }
