/*
 * Builds a full-screen ad as a tree of scene nodes and runs its count-down. Open creates the
 * nodes, keeps handles to the text and bar that change, and queues onShow; Update then lowers the
 * remaining time and redraws through RefreshCountdown until it reports onComplete. Close reports
 * onClose and is reached from the buttons or from a finished splash, while Dismiss ends the ad
 * silently. Button and queued callbacks hold a Handle to the overlay and test it first, because
 * they can run after it is gone.
 */
#include "engine/sdk/house/HouseAdOverlay.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/sdk/house/HouseCreative.h"
#include "engine/sdk/house/SdkArt.h"
#include "engine/sdk/house/SdkDispatch.h"
#include "engine/time/BusyComponents.h"
#include "engine/time/Time.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <cmath>

namespace engine {
namespace {

// Seconds of rounding error forgiven at the end of the count-down and when rounding up to whole
// seconds. With 2.0005 s left the text shows 2 rather than 3, because ceil(1.9995) is 2.
constexpr float EndSlack = 1e-3f;

const char* RootName(HouseOverlayKind kind)
{
    switch (kind) {
    case HouseOverlayKind::Splash: return "HouseSplashAd";
    case HouseOverlayKind::RewardVideo: return "HouseRewardVideo";
    case HouseOverlayKind::FullScreenVideo: return "HouseFullScreenVideo";
    }
    return "HouseAd";
}

SceneObject* Centre(SceneObject* root, const char* name, float y, Vector2 size)
{
    return SdkArt::AddNode(root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, size);
}

SceneObject* TopRight(SceneObject* root, const char* name, Vector2 position, Vector2 size)
{
    return SdkArt::AddNode(root, name, {1, 1}, {1, 1}, position, size, {1, 1});
}

} // namespace

HouseAdOverlay* HouseAdOverlay::Open(HouseOverlayKind kind, const HouseCreative& creative, float seconds,
                                     const std::string& sponsor, Events events)
{
    SceneObject* root = SdkArt::CreateOverlayCanvas(RootName(kind), SortOrder);
    auto* overlay = root->AddComponent<HouseAdOverlay>();
    overlay->kind_ = kind;
    overlay->events_ = std::move(events);
    overlay->seconds_ = seconds;
    overlay->remaining_ = seconds;
    overlay->openedFrame_ = Time::FrameCount();
    Handle<HouseAdOverlay> self(overlay);

    // The backdrop catches every press meant for the screen beneath.
    SceneObject* backdrop = SdkArt::AddNode(root, "AdBackdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    SdkArt::AddPicture(backdrop, SdkArt::LacquerBackdrop(), "ad-backdrop", SdkArt::DesignSize);

    SceneObject* emblem = Centre(root, "AdEmblem", 250, {400, 400});
    SdkArt::AddPicture(emblem, creative.EmblemSvg(), "ad-emblem-" + creative.id, {400, 400});
    Tweens::ScaleTo(emblem, 1.035f, 2.6f).SetLoops(-1, LoopMode::Yoyo).SetEase(Ease::InOutSine).SetTimeBase(TimeBase::Unscaled);
    if (creative.steam) {
        SceneObject* steam = Centre(root, "AdSteam", 372, {240, 220});
        Image* picture = SdkArt::AddPicture(steam, SdkArt::Steam(), "ad-steam", {240, 220});
        // Fade and rise share one duration and easing, so the steam is faintest exactly when it is
        // highest.
        Tweens::Fade(picture, 0.25f, 1.8f).SetLoops(-1, LoopMode::Yoyo).SetEase(Ease::InOutSine).SetTimeBase(TimeBase::Unscaled);
        Tweens::MoveAnchoredY(steam->Rect(), 392, 1.8f).SetLoops(-1, LoopMode::Yoyo).SetEase(Ease::InOutSine).SetTimeBase(TimeBase::Unscaled);
    }

    SdkArt::AddText(Centre(root, "AdTitle", -40, {640, 130}), creative.title, 100, SdkArt::Gold(), TextAnchor::MiddleCenter, true);
    SdkArt::AddText(Centre(root, "AdTagline", -140, {640, 60}), creative.tagline, 36, SdkArt::Cream());
    SdkArt::AddText(Centre(root, "AdDetail", -204, {640, 48}), creative.detail, 28, SdkArt::Muted());
    SceneObject* action = Centre(root, "AdActionBtn", -380, {400, 100});
    SdkArt::AddPillButton(action, {400, 100}, PillStyle::Gold, creative.action, 36)->AddClickListener([self] {
        if (self && self->events_.onClick)
            self->events_.onClick();
    });
    if (!sponsor.empty())
        SdkArt::AddText(SdkArt::AddNode(root, "AdSponsor", {0.5f, 0}, {0.5f, 0}, {0, 160}, {640, 40}),
                        sponsor + " 为你推荐", 24, SdkArt::Muted());

    SceneObject* mark = SdkArt::AddNode(root, "AdMark", {0, 1}, {0, 1}, {52, -64}, {84, 44}, {0, 1});
    SdkArt::AddPicture(mark, SdkArt::Pill(84, 44, PillStyle::Shade), "pill-shade", {84, 44});
    SdkArt::AddText(SdkArt::AddNode(mark, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "广告", 24, SdkArt::Cream());

    auto close = [self] {
        if (self)
            self->Close();
    };
    if (kind == HouseOverlayKind::Splash) {
        SceneObject* skip = TopRight(root, "AdSkipBtn", {-52, -60}, {150, 56});
        SdkArt::AddPillButton(skip, {150, 56}, PillStyle::Shade, "", 26)->AddClickListener(close);
        // The button is made with an empty label; RefreshCountdown writes the text through this
        // handle.
        overlay->countdown_ = skip->Find("Label")->GetComponent<Text>();
    } else {
        SceneObject* pill = TopRight(root, "AdCountdown", {-136, -60}, {300, 56});
        SdkArt::AddPicture(pill, SdkArt::Pill(300, 56, PillStyle::Shade), "pill-shade", {300, 56});
        SceneObject* label = SdkArt::AddNode(pill, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        overlay->countdown_ = SdkArt::AddText(label, "", 24, SdkArt::Cream());
        SceneObject* closeBtn = TopRight(root, "AdCloseBtn", {-52, -56}, {64, 64});
        SdkArt::AddPicture(closeBtn, SdkArt::CloseCross(64), "ad-close", {64, 64});
        closeBtn->AddComponent<Button>()->AddClickListener(close);

        // Anchored to both ends of the bottom edge, so the width of -140 makes the track 140 units
        // narrower than the canvas. The fill spans the whole track and its fill amount decides how
        // much of it is drawn.
        SceneObject* track = SdkArt::AddNode(root, "AdProgressTrack", {0, 0}, {1, 0}, {0, 100}, {-140, 6});
        SdkArt::AddPlain(track, {1, 1, 1, 0.12f})->SetRaycastTarget(false);
        SceneObject* fill = SdkArt::AddNode(track, "AdProgress", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Image* bar = SdkArt::AddPlain(fill, SdkArt::Gold());
        bar->SetRaycastTarget(false);
        bar->SetType(ImageType::Filled);
        bar->SetFillMethod(FillMethod::Horizontal);
        bar->SetFillAmount(0);
        overlay->progress_ = bar;
    }
    // Has to come after countdown_ is set: the call records the second as shown even when there is
    // no text to write, so an earlier call would leave the label empty until the next whole
    // second.
    overlay->RefreshCountdown();

    // Deferred so that the caller already has the returned pointer when onShow runs. An overlay
    // taken down before then reports no show.
    SdkDispatch::Later(0, [self] {
        if (self && self->events_.onShow)
            self->events_.onShow();
    });
    return overlay;
}

// Joined and left with the object's own lifetime, so the registry does not keep a destroyed
// overlay.
HouseAdOverlay::HouseAdOverlay() { BusyComponents<HouseAdOverlay>::Join(this); }
HouseAdOverlay::~HouseAdOverlay() { BusyComponents<HouseAdOverlay>::Leave(this); }

void HouseAdOverlay::Update()
{
    // The opening frame is skipped because its delta measures time from before the overlay
    // existed; a 0.5 s hitch there would cut a 3 s splash to 2.5 s.
    if (closed_ || completed_ || Time::FrameCount() == openedFrame_)
        return;
    remaining_ = std::max(0.0f, remaining_ - Time::UnscaledDeltaTime());
    if (remaining_ <= EndSlack)
        remaining_ = 0;
    RefreshCountdown();
    if (remaining_ > 0)
        return;
    // Set before the callback, so Completed() is already true inside it and a splash closing below
    // passes true to onClose.
    completed_ = true;
    Handle<HouseAdOverlay> self(this);
    if (events_.onComplete)
        events_.onComplete();
    // onComplete may have dismissed the overlay. Then either the handle is empty or closed_ makes
    // Close return at once.
    if (self && kind_ == HouseOverlayKind::Splash)
        Close();
}

void HouseAdOverlay::RefreshCountdown()
{
    // With 6 of 15 s left the bar stands at 1 - 0.4 = 0.6. A count-down of zero length shows a
    // full bar instead of dividing by zero. A splash has no bar, so the handle is empty.
    if (Image* bar = progress_.Get())
        bar->SetFillAmount(seconds_ > 0 ? 1 - remaining_ / seconds_ : 1);
    int second = int(std::ceil(remaining_ - EndSlack));
    // The bar moves on every call, but the text is set only when the whole second changes. The
    // initial -1 matches no real second, so the first call writes it.
    if (second == shownSecond_)
        return;
    shownSecond_ = second;
    Text* text = countdown_.Get();
    if (!text)
        return;
    std::string n = std::to_string(second);
    switch (kind_) {
    case HouseOverlayKind::Splash:
        text->SetText("跳过 " + n);
        break;
    case HouseOverlayKind::RewardVideo:
        text->SetText(second > 0 ? n + " 秒后可获得奖励" : "奖励已发放");
        break;
    case HouseOverlayKind::FullScreenVideo:
        text->SetText(second > 0 ? n + " 秒" : "播放完毕");
        break;
    }
}

void HouseAdOverlay::Close()
{
    if (closed_)
        return;
    closed_ = true;
    // The callback and the result are copied to locals before the object is destroyed, so nothing
    // below touches a member. Calling onClose last lets it open another ad with this one already
    // on its way out.
    auto onClose = std::move(events_.onClose);
    events_ = {};
    bool completed = completed_;
    Scene::Destroy(Owner());
    if (onClose)
        onClose(completed);
}

void HouseAdOverlay::Dismiss()
{
    // Stops Update and any later Close. Emptying the events also silences an onShow that is still
    // queued.
    closed_ = true;
    events_ = {};
    Scene::Destroy(Owner());
}

} // namespace engine
