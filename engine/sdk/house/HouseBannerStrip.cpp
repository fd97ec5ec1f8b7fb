/*
 * Draws a banner strip and swaps its creative on a timer. Open builds the nodes once, then
 * ShowCreative fills in the picture and words and Place puts the face at its screen position.
 * Sizes arrive in screen pixels and are divided by the canvas scale, so the layout works in canvas
 * units. Update and Need share one timing rule, and Remove ends both.
 */
#include "engine/sdk/house/HouseBannerStrip.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/sdk/house/HouseCreative.h"
#include "engine/sdk/house/SdkArt.h"
#include "engine/time/BusyComponents.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace engine {
namespace {

float PixelsPerUnit()
{
    // Screen pixels per canvas unit for the present screen size. It is worked out anew on each
    // call, so Place follows a changed screen.
    return Canvas::ScaleFactorFor({float(Screen::Width()), float(Screen::Height())}, SdkArt::DesignSize, 0);
}

} // namespace

HouseBannerStrip* HouseBannerStrip::Open(float x, float y, float width, float height, int creative, bool allowClose,
                                         Events events)
{
    SceneObject* root = SdkArt::CreateOverlayCanvas("HouseBanner", SortOrder);
    auto* strip = root->AddComponent<HouseBannerStrip>();
    strip->events_ = std::move(events);
    strip->x_ = x;
    strip->y_ = y;
    strip->width_ = width;
    strip->height_ = height;
    Handle<HouseBannerStrip> self(strip);

    float scale = PixelsPerUnit();
    Vector2 units{width / scale, height / scale};
    // Everything inside the face is sized as a fraction of this height. With h = 100 the emblem
    // spans 12 to 98 across and the words start at 110; the title reaches down to -4 from the
    // middle and the tagline begins at -5, so the two lines do not overlap.
    float h = units.y;
    SceneObject* face = SdkArt::AddNode(root, "AdBanner", {0, 1}, {0, 1}, {0, 0}, units, {0, 1});
    SdkArt::AddPicture(face, SdkArt::BannerStrip(int(units.x), int(units.y)), "ad-banner", units);
    face->AddComponent<Button>()->AddClickListener([self] {
        if (self && self->events_.onClick)
            self->events_.onClick();
    });

    SceneObject* emblem = SdkArt::AddNode(face, "AdEmblem", {0, 0.5f}, {0, 0.5f}, {h * 0.12f, 0}, {h * 0.86f, h * 0.86f}, {0, 0.5f});
    strip->emblem_ = SdkArt::AddPlain(emblem, Color::White());
    // The emblem does not catch presses, which leaves them to the button on the face.
    strip->emblem_->SetRaycastTarget(false);
    SceneObject* title = SdkArt::AddNode(face, "AdTitle", {0, 0.5f}, {0, 0.5f}, {h * 1.1f, h * 0.17f}, {units.x * 0.48f, h * 0.42f}, {0, 0.5f});
    strip->title_ = SdkArt::AddText(title, "", int(h * 0.3f), SdkArt::Gold(), TextAnchor::MiddleLeft, true);
    SceneObject* tagline = SdkArt::AddNode(face, "AdTagline", {0, 0.5f}, {0, 0.5f}, {h * 1.1f, -h * 0.21f}, {units.x * 0.5f, h * 0.32f}, {0, 0.5f});
    strip->tagline_ = SdkArt::AddText(tagline, "", int(h * 0.19f), SdkArt::Cream(), TextAnchor::MiddleLeft);

    Vector2 pill{h * 1.45f, h * 0.44f};
    SceneObject* action = SdkArt::AddNode(face, "AdAction", {1, 0.5f}, {1, 0.5f}, {-h * 0.22f, -h * 0.04f}, pill, {1, 0.5f});
    SdkArt::AddPicture(action, SdkArt::Pill(int(pill.x), int(pill.y), PillStyle::Gold), "pill-gold", pill);
    strip->action_ = SdkArt::AddText(SdkArt::AddNode(action, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "", int(h * 0.19f),
                                     SdkArt::Ink(), TextAnchor::MiddleCenter, true);

    Vector2 markSize{h * 0.4f, h * 0.22f};
    SceneObject* mark = SdkArt::AddNode(face, "AdMark", {1, 1}, {1, 1}, {-4, -4}, markSize, {1, 1});
    SdkArt::AddPicture(mark, SdkArt::Pill(int(markSize.x), int(markSize.y), PillStyle::Shade), "pill-shade", markSize);
    SdkArt::AddText(SdkArt::AddNode(mark, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "广告", int(h * 0.13f), SdkArt::Cream());

    if (allowClose) {
        Vector2 size{h * 0.3f, h * 0.3f};
        SceneObject* close = SdkArt::AddNode(face, "AdBannerCloseBtn", {0, 1}, {0, 1}, {4, -4}, size, {0, 1});
        SdkArt::AddPicture(close, SdkArt::CloseCross(int(size.x)), "ad-close", size);
        close->AddComponent<Button>()->AddClickListener([self] {
            if (!self)
                return;
            // Taken out first because Remove empties the events. After Remove only the local is
            // used, so the callback may safely find the strip gone.
            auto onClose = std::move(self->events_.onClose);
            self->Remove();
            if (onClose)
                onClose();
        });
    }
    // Needs the handles set above, since it writes through them. Place then moves the face from
    // the corner where it was created.
    strip->ShowCreative(creative);
    strip->Place();
    return strip;
}

void HouseBannerStrip::ShowCreative(int index)
{
    // The index is kept as given and Update keeps raising it; choosing the creative for it is left
    // to HouseCreative::At.
    creative_ = index;
    const HouseCreative& creative = HouseCreative::At(index);
    if (Image* emblem = emblem_.Get())
        emblem->SetSprite(SdkArt::Rasterise(creative.EmblemSvg(), "ad-emblem-" + creative.id,
                                            emblem->Owner()->Rect()->SizeDelta()));
    if (Text* title = title_.Get())
        title->SetText(creative.title);
    if (Text* tagline = tagline_.Get())
        tagline->SetText(creative.tagline);
    if (Text* action = action_.Get())
        action->SetText(creative.action);
}

void HouseBannerStrip::MoveTo(float x, float y)
{
    x_ = x;
    y_ = y;
    Place();
}

void HouseBannerStrip::Place()
{
    SceneObject* face = Owner()->Find("AdBanner");
    if (!face)
        return;
    float scale = PixelsPerUnit();
    // Screen y runs down from the top while canvas y runs up, hence the minus sign. At a scale of
    // 2, pixel (40, 100) becomes (20, -50). Only the face is resized here; its children keep the
    // sizes Open gave them.
    face->Rect()->SetAnchoredPosition({x_ / scale, -y_ / scale});
    face->Rect()->SetSizeDelta({width_ / scale, height_ / scale});
}

HouseBannerStrip::HouseBannerStrip() { BusyComponents<HouseBannerStrip>::Join(this); }
HouseBannerStrip::~HouseBannerStrip() { BusyComponents<HouseBannerStrip>::Leave(this); }

FrameNeed HouseBannerStrip::Need() const
{
    if (removed_ || intervalMs_ <= 0)
        return FrameNeed::None();
    // The half millisecond matches the one in Update, so the frame asked for is one in which the
    // slide happens. With 3000 ms and 1 s gone it asks for a frame in 1.9995 s. Change both
    // together.
    return FrameNeed::In((float(intervalMs_) - 0.5f) / 1000 - sinceSlide_);
}

void HouseBannerStrip::Update()
{
    // Time does not build up while sliding is off.
    if (removed_ || intervalMs_ <= 0)
        return;
    sinceSlide_ += Time::UnscaledDeltaTime();
    if (sinceSlide_ * 1000 + 0.5f < float(intervalMs_))
        return;
    // The excess is dropped, not carried over, so a long frame advances by one creative: 7 s at a
    // 3 s interval still gives a single slide.
    sinceSlide_ = 0;
    ShowCreative(creative_ + 1);
}

void HouseBannerStrip::Remove()
{
    // Stops Update and Need at once, even if the object itself outlives this call. Clearing the
    // events keeps later presses from reaching the app.
    removed_ = true;
    events_ = {};
    Scene::Destroy(Owner());
}

} // namespace engine
