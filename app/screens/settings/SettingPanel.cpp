/*
 * Ties the named children of the settings view to handlers and draws the two switches from the
 * player record. A tap on a switch writes through UserDataManager and then runs RefreshData, the
 * same path a panel refresh takes, so the picture follows the record and not the tap. The group
 * chat button acts on the verdict on its configured link and changes no record.
 */
#include "app/screens/settings/SettingPanel.h"

#include "app/core/TipNotice.h"
#include "app/data/UserDataManager.h"
#include "app/resources/AtlasManager.h"
#include "app/screens/settings/GroupChatLink.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"

std::span<const ViewEntry> SettingPanel::Children() const
{
    static const ViewEntry table[] = {
        ViewEntry::Click("CloseBtn", &SettingPanel::OnHandleCloseBtn),
        ViewEntry::Button("VibrateBtn", &SettingPanel::vibrateBtn, &SettingPanel::OnHandleVibrateBtn),
        ViewEntry::Button("SoundBtn", &SettingPanel::soundBtn, &SettingPanel::OnHandleSoundBtn),
        ViewEntry::Click("QQBtn", &SettingPanel::OnHandleQQBtn),
        ViewEntry::Child("VersionText", &SettingPanel::versionText),
    };
    return table;
}

void SettingPanel::Init() { BasePanel::Init(); }
void SettingPanel::OnOpenPanel() { BasePanel::OnOpenPanel(); }
void SettingPanel::ClosePanel() { BasePanel::ClosePanel(); }

void SettingPanel::RefreshPanel()
{
    BasePanel::RefreshPanel();
    RefreshData();
}

void SettingPanel::OnHandleSoundBtn()
{
    UserDataManager& user = UserDataManager::Instance();
    // Any value but 0 counts as on, the same test RefreshData draws by: 2 goes to 0, and 0 goes to
    // 1.
    user.UpdateSound(user.Sound() != 0 ? 0 : 1);
    RefreshData();
}

void SettingPanel::OnHandleVibrateBtn()
{
    UserDataManager& user = UserDataManager::Instance();
    // Only 1 counts as on here, so 0 and 2 both go to 1. The test has to match the one in
    // RefreshData, or a tap could leave the picture unchanged.
    user.UpdateVibrate(user.Vibrate() == 1 ? 0 : 1);
    RefreshData();
}

void SettingPanel::OnHandleQQBtn()
{
    std::string link = GroupChatLink::Configured();
    switch (GroupChatLink::Judge(link)) {
    case LinkVerdict::Open:
        engine::Platform::OpenURL(link);
        break;
    case LinkVerdict::NotSetUp:
        TipNotice::Show(NoGroupChatTip);
        break;
    case LinkVerdict::Refused:
        engine::Log::Error("the group chat link is not a https address, refused->" + link);
        TipNotice::Show(RefusedLinkTip);
        break;
    }
}

void SettingPanel::OnHandleCloseBtn() { ClosePanel(); }

void SettingPanel::RefreshData()
{
    UserDataManager& user = UserDataManager::Instance();
    auto show = [](engine::Button* button, bool on) {
        // An unbound button, or one without an Image, is passed over; the other switch and the
        // version are still drawn.
        auto* image = button ? button->Owner()->GetComponent<engine::Image>() : nullptr;
        if (!image)
            return;
        const char* name = on ? OnSprite : OffSprite;
        auto sprite = AtlasManager::Instance().LoadSprite("Main", name);
        if (!sprite) {
            engine::Log::Error(std::string("the sprite is not in the atlas Main->") + name);
            return;
        }
        image->SetSprite(std::move(sprite));
    };
    show(soundBtn.Get(), user.Sound() != 0);
    show(vibrateBtn.Get(), user.Vibrate() == 1);
    if (engine::Text* version = versionText.Get())
        version->SetText(engine::Platform::AppVersion());
}
