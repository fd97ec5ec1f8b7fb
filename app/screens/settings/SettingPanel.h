#pragma once
// The settings screen: the knock-sound and vibration switches, the app's
// version and the button to the group chat. It keeps no state of its own:
// every refresh reads both switches from the player record, and a tap stores
// the new value at once. The sound switch shows "on" for any value but 0 (any
// such value lets the knock play); the vibration switch only for exactly 1,
// the one value that lets the phone vibrate, and a tap on a switch that shows
// "off" always turns it on.
#include "app/ui/BasePanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SettingPanel : public BasePanel {
public:
    static constexpr const char* OnSprite = "M003_BtnOn_001b";
    static constexpr const char* OffSprite = "M003_BtnOn_001a";
    static constexpr const char* NoGroupChatTip = "还没有设置群聊";
    static constexpr const char* RefusedLinkTip = "群聊链接无效";

    SettingPanel() = default;

    std::span<const ViewEntry> Children() const override;
    void OnOpenPanel() override;
    void ClosePanel() override;

    void OnHandleQQBtn();
    void OnHandleCloseBtn();
    void OnHandleSoundBtn();
    void OnHandleVibrateBtn();

protected:
    void Init() override;
    void RefreshPanel() override;

private:
    void RefreshData();

    engine::Handle<engine::Button> vibrateBtn;
    engine::Handle<engine::Button> soundBtn;
    engine::Handle<engine::Text> versionText;
};
