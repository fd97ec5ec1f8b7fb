#pragma once
// The feedback screen: a page that says how to reach the makers, what the app
// keeps on this device and what it never sends. All of it lies in the
// template; the view only closes it.
#include "app/ui/BasePanel.h"
#include "engine/ui/Button.h"

class FeedPanel : public BasePanel {
public:
    FeedPanel() = default;

    std::span<const ViewEntry> Children() const override;
    void OnOpenPanel() override;
    void ClosePanel() override;

    void OnHandleCloseBtn();

protected:
    void Init() override {}
    void RefreshPanel() override {}
};
