/*
 * Builds the sheet's scene objects in code and turns a button press, the Escape key or outside
 * destruction into one of two callbacks. Open stores the callbacks on the component and wires both
 * buttons to Answer, which Update also calls. The answered_ flag is shared by every way out, so
 * whichever comes first settles the result and later ones do nothing.
 */
#include "engine/sdk/house/SignInSheet.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/sdk/house/SdkArt.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"

namespace engine {
namespace {

constexpr float SheetHeight = 760;

std::string ScopeText(const std::string& scope)
{
    if (scope == "public_profile")
        return "你的公开信息（昵称、头像）";
    return scope;
}

// Joins the scopes with "、" and no leading separator: {"public_profile", "x"} becomes
// "将获取：你的公开信息（昵称、头像）、x".
std::string ScopesLine(const std::vector<std::string>& scopes)
{
    if (scopes.empty())
        return "仅用于登录，不获取其他信息";
    std::string line = "将获取：";
    for (size_t i = 0; i < scopes.size(); ++i)
        line += (i ? "、" : "") + ScopeText(scopes[i]);
    return line;
}

} // namespace

SignInSheet* SignInSheet::Open(const Content& content, std::function<void()> onConfirm, std::function<void()> onCancel)
{
    SceneObject* root = SdkArt::CreateOverlayCanvas("AccountSignIn", SortOrder);
    auto* sheet = root->AddComponent<SignInSheet>();
    sheet->onConfirm_ = std::move(onConfirm);
    sheet->onCancel_ = std::move(onCancel);

    // The mask catches every press meant for the screen beneath.
    SceneObject* mask = SdkArt::AddNode(root, "SignInMask", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    SdkArt::AddPlain(mask, {0.02f, 0.01f, 0.0f, 0.66f});

    // The pivot is the bottom edge, so at y = -760 the 760-unit panel lies just below the screen,
    // and the tween to 0 brings it fully into view.
    SceneObject* panel = SdkArt::AddNode(root, "SignInSheet", {0, 0}, {1, 0}, {0, -SheetHeight}, {0, SheetHeight}, {0.5f, 0});
    SdkArt::AddPicture(panel, SdkArt::SheetPanel(720, int(SheetHeight)), "signin-panel", {720, SheetHeight});

    // Places a row by its centre, measured down from the panel's top edge: y = -686 with height 84
    // spans 644 to 728.
    auto top = [&](const char* name, float y, Vector2 size) {
        return SdkArt::AddNode(panel, name, {0.5f, 1}, {0.5f, 1}, {0, y}, size);
    };
    SdkArt::AddText(top("SignInTitle", -92, {620, 60}), "应用商店账号登录", 40, SdkArt::Cream(), TextAnchor::MiddleCenter, true);
    SdkArt::AddText(top("SignInSubtitle", -146, {620, 44}), "登录后即可继续使用本应用", 26, SdkArt::Muted());
    SdkArt::AddPicture(top("SignInAvatar", -268, {150, 150}), SdkArt::Avatar(150), "signin-avatar", {150, 150});
    SdkArt::AddText(top("SignInAccountName", -380, {620, 54}), content.nickName, 36, SdkArt::Gold(), TextAnchor::MiddleCenter, true);
    SdkArt::AddText(top("SignInScopes", -448, {620, 80}), ScopesLine(content.scopes), 26, SdkArt::Muted());

    Handle<SignInSheet> self(sheet);
    SceneObject* confirm = top("SignInConfirmBtn", -570, {520, 100});
    SdkArt::AddPillButton(confirm, {520, 100}, PillStyle::Gold, "确认登录", 36)->AddClickListener([self] {
        if (self)
            self->Answer(true);
    });
    SceneObject* cancel = top("SignInCancelBtn", -686, {520, 84});
    SdkArt::AddPillButton(cancel, {520, 84}, PillStyle::Outline, "取消", 32)->AddClickListener([self] {
        if (self)
            self->Answer(false);
    });

    // Rises on real time: the game's time scale may be 0 meanwhile.
    Tweens::MoveAnchoredY(panel->Rect(), 0, 0.28f).SetTimeBase(TimeBase::Unscaled).SetEase(Ease::OutQuad);
    return sheet;
}

void SignInSheet::Answer(bool confirmed)
{
    if (answered_)
        return;
    // Set before Destroy, so that OnDestroy does not report a cancel on top of this answer.
    answered_ = true;
    // Moved to a local, so the call below does not depend on the sheet still existing.
    auto callback = confirmed ? std::move(onConfirm_) : std::move(onCancel_);
    Scene::Destroy(Owner());
    if (callback)
        callback();
}

void SignInSheet::Update()
{
    if (Input::GetKeyDown(Key::Escape))
        Answer(false);
}

void SignInSheet::Close()
{
    // Marks the sheet as answered first, which keeps OnDestroy from running onCancel_.
    answered_ = true;
    Scene::Destroy(Owner());
}

void SignInSheet::OnDestroy()
{
    if (answered_)
        return;
    answered_ = true;
    if (onCancel_)
        onCancel_();
}

} // namespace engine
