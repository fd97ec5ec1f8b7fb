/*
 * Turns presses, keys and timer ticks into strikes and shows the resulting merit. A press or an
 * automatic tick goes through PlayStrike, whose swing ends in OnMalletHit; there the merit is
 * stored, and only then are the labels, sound and floating text updated. The counts live in
 * UserDataManager, and the labels are copies that have to be rewritten after each change.
 * OnUpdaten polls the day change, the keys and the idle time, sharing HideState, noneTime and
 * pressFrame with the press handler. Init relies on the handles that OnAwaken derives, so OnAwaken
 * has to run first.
 */
#include "app/screens/main/MainPanel.h"

#include "app/ads/ADManager.h"
#include "app/audio/AudioManager.h"
#include "app/audio/VibrateTools.h"
#include "app/config/ChosenEntries.h"
#include "app/config/ConfigData.h"
#include "app/core/Common.h"
#include "app/core/MessageManager.h"
#include "app/core/MonoUpdateManager.h"
#include "app/core/TimerManager.h"
#include "app/data/UserDataManager.h"
#include "app/resources/AtlasManager.h"
#include "app/ui/EventTriggerListener.h"
#include "app/ui/UIPanelManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Graphic.h"

#include <string>

MainPanel::MainPanel()
    : heightValue(float(engine::Screen::Height()) * 0.5f), widthValue(float(engine::Screen::Width()) * 0.5f)
{
}

// The entries hold member pointers, not addresses inside one object, so a single static table can
// serve whichever instance is being bound.
std::span<const ViewEntry> MainPanel::Children() const
{
    static const ViewEntry table[] = {
        ViewEntry::Child("Mask", &MainPanel::maskObj),
        ViewEntry::Child("FeedBackObj", &MainPanel::feedBackObj),
        ViewEntry::Click("SettingBtn", &MainPanel::OnHandleSettingBtn),
        ViewEntry::Click("MusicBtn", &MainPanel::OnHandleMusicBtn),
        ViewEntry::Click("TotalClearBtn", &MainPanel::OnHandleToatalClearBtn),
        ViewEntry::Click("DayClearBtn", &MainPanel::OnHandleDayClearBtn),
        ViewEntry::Click("PrayBtn", &MainPanel::OnHandlePrayBtn),
        ViewEntry::Click("FeedBackBtn", &MainPanel::OnHandleFeedBackBtn),
        ViewEntry::Click("ConfucianBtn", &MainPanel::OnHandleConfucianBtn),
        ViewEntry::Click("ADBtn", &MainPanel::OnHandleADBtn),
        ViewEntry::Button("LeftBtn", &MainPanel::leftBtn, &MainPanel::OnHandleLeftBtn),
        ViewEntry::Button("RightBtn", &MainPanel::rightBtn, &MainPanel::OnHandleRightBtn),
        ViewEntry::Click("ContinueBtn", &MainPanel::OnHandleContinueBtn),
        ViewEntry::Click("CancleBtn", &MainPanel::OnHandleCancleBtn),
        ViewEntry::Click("TextBtn", &MainPanel::OnHandleTextBtn),
        ViewEntry::Click("BGBtn", &MainPanel::OnHandleBGBtn),
        ViewEntry::Click("FeedADBtn", &MainPanel::OnHandleFeedADBtn),
        ViewEntry::Click("DayPlate", &MainPanel::OnHandleDayPlate),
        ViewEntry::Child("UndoTip", &MainPanel::undoTipObj),
        ViewEntry::Child("UndoText", &MainPanel::undoText),
        ViewEntry::Click("UndoBtn", &MainPanel::OnHandleUndoBtn),
        ViewEntry::Child("Top", &MainPanel::topTrans),
        ViewEntry::Child("Bottom", &MainPanel::bottomTrans),
        ViewEntry::Child("LineAnchor", &MainPanel::lineAnchorTrans),
        ViewEntry::Child("ItemArr", &MainPanel::itemTrans),
        ViewEntry::Child("DayValue", &MainPanel::dayValueText),
        ViewEntry::Child("TotalValue", &MainPanel::totalVaueText),
        ViewEntry::Child("Line", &MainPanel::lineImage),
        ViewEntry::Child("WoodenFish", &MainPanel::woodenFishImage),
    };
    return table;
}

void MainPanel::OnAwaken()
{
    if (engine::SceneObject* root = panelObj.Get())
        sceneImage = root->GetComponent<engine::RawImage>();
    // The side buttons are kept as handles for this step: their rects are what the chrome slides
    // move.
    if (leftBtn)
        leftTrans = leftBtn->Owner()->Rect();
    if (rightBtn)
        rightTrans = rightBtn->Owner()->Rect();
    if (woodenFishImage)
        woodenFishTrans = woodenFishImage->Owner()->Rect();
    // Bound to pointer down rather than to a click, so the swing starts as the finger lands and
    // not when it lifts.
    if (engine::SceneObject* mask = maskObj.Get())
        EventTriggerListener::Get(mask)->OnEventPointerDown =
            EventTriggerListener::PointerEvent(this, &MainPanel::OnHandleMaskObj);
    // The strip calls back after a restore because the labels do not follow the store by
    // themselves. Capturing this is enough here, as clearUndo is a member and holds the callback
    // itself.
    clearUndo.Bind(undoTipObj.Get(), undoText.Get(), [this] { RefreshData(); });
}

void MainPanel::Init()
{
    // The four resting positions must be read before any slide has run. ShowChrome returns the
    // bars to them, so values read while the chrome was away would leave it off its place for
    // good.
    if (engine::UIRect* top = topTrans.Get())
        topValue = top->AnchoredPosition().y;
    if (engine::UIRect* bottom = bottomTrans.Get())
        bottomValue = bottom->AnchoredPosition().y;
    if (engine::UIRect* left = leftTrans.Get())
        leftValue = left->AnchoredPosition().x;
    if (engine::UIRect* right = rightTrans.Get())
        rightValue = right->AnchoredPosition().x;
    FishLength = int(ConfigData::Instance().FishDataArr().size());
    // Building an item also deactivates its object, so the whole pool starts out free.
    if (engine::UIRect* holder = itemTrans.Get())
        for (const auto& child : holder->Owner()->Children())
            itemArr.emplace_back(child->Rect());
    // The automatic strikes run on the timer package, which the hub steps.
    TimerManager::Instance().StartUp();
    dayWatch.emplace();
    MonoUpdateManager::RegisterUpdate(Action(this, &MainPanel::OnUpdaten));
    // While the chrome is hidden this asks for a frame when the idle time runs out: with noneTime
    // at 0.5 s, that is 1.5 s from now. With the chrome showing it asks for nothing.
    chromeNeed = engine::ScopedFrameNeed([this] {
        return HideState ? engine::FrameNeed::In(IdleSeconds - noneTime) : engine::FrameNeed::None();
    });
    MessageManager::AddListener("OnHandleTotalMessage", MessageManager::CallBack<>(this, &MainPanel::OnHandleTotalMessage));
    MessageManager::AddListener("OnHandleSceneMessage", MessageManager::CallBack<>(this, &MainPanel::OnHandleSceneMessage));
    // Called directly to load the first background without waiting for a message. It must precede
    // HideCoveredNodes, which does nothing while the background has no texture.
    OnHandleSceneMessage();
    HideCoveredNodes();
}

void MainPanel::HideCoveredNodes()
{
    // The background fills the layer and the view is never closed, so what lies
    // under it there (the start scene's backdrop and title) is never seen again;
    // switched off, no frame spends time drawing it.
    engine::SceneObject* root = panelObj.Get();
    engine::SceneObject* layer = root ? root->Parent() : nullptr;
    // Without a picture the background would not hide what is below it, so the siblings stay on.
    if (!layer || !sceneImage || !sceneImage->GetTexture())
        return;
    for (const auto& sibling : layer->Children()) {
        // Only the siblings listed before the root are switched off; the ones after it are left as
        // they are.
        if (sibling.get() == root)
            break;
        sibling->SetActive(false);
    }
}

void MainPanel::OnOpenPanel() { BasePanel::OnOpenPanel(); }

// Puts the view into its resting state: box closed, mallet at rest, labels and fish pictures read
// again from the store. The chrome and any automatic strikes are not touched.
void MainPanel::RefreshPanel()
{
    if (engine::SceneObject* box = feedBackObj.Get())
        box->SetActive(false);
    if (engine::SceneObject* mallet = MalletNode())
        mallet->SetLocalEulerAngles({0, 0, RestAngle});
    RefreshData();
    RefreshWoodenFish();
}

void MainPanel::ClosePanel() { BasePanel::ClosePanel(); }

engine::SceneObject* MainPanel::MalletNode() const
{
    engine::UIRect* anchor = lineAnchorTrans.Get();
    return anchor ? anchor->Owner() : nullptr;
}

void MainPanel::OnHandleMaskObj(engine::PointerEventData&)
{
    pressFrame = engine::Time::FrameCount();
    if (!HideState) {
        // Presses are taken in pairs. A first press at 10.0 s and a second at 11.5 s hide the
        // chrome; a second at 12.5 s does not, and it does not open a new pair either, since the
        // count returns to 0 and the next press is a first one again.
        int old = clickNum;
        clickNum = old + 1;
        if (old == 0) {
            firstTime = engine::Time::GameTime();
        } else if (old == 1) {
            if (engine::Time::GameTime() - firstTime <= PairSeconds) {
                HideChrome();
                HideState = true;
            }
            clickNum = 0;
        }
    }
    // Outside the pair logic, so the presses that hide the chrome, and those made while it is
    // hidden, strike as well.
    PlayStrike(MeritSource::Strike);
}

void MainPanel::PlayStrike(MeritSource source)
{
    // Without a mallet there is no swing, and so no hit and no merit, because counting happens
    // only when the swing completes.
    engine::SceneObject* mallet = MalletNode();
    if (!mallet)
        return;
    mallet->SetLocalEulerAngles({0, 0, RestAngle});
    // Swings are not killed: one that is still running when the next press
    // comes completes too, so every press counts once.
    engine::Handle<MainPanel> self(this);
    // The callback holds a handle and looks the panel up again when the swing ends, so a panel
    // that is gone by then is simply skipped. The source travels with the swing, which keeps
    // overlapping pointer and automatic strikes apart.
    engine::Tweens::RotateZ(mallet, 0, SwingSeconds).From(RestAngle).OnComplete([self, source] {
        if (MainPanel* panel = self.Get())
            panel->OnMalletHit(source);
    });
}

void MainPanel::OnMalletHit(MeritSource source)
{
    if (engine::UIRect* fishRect = woodenFishTrans.Get()) {
        engine::SceneObject* fish = fishRect->Owner();
        // A new pulse takes over from the one under way, so quick strikes do
        // not fight over the scale.
        engine::Tweens::KillTweensOf(fish);
        engine::Handle<engine::SceneObject> fishHandle(fish);
        // On a few sizes only, each drawn once and then copied.
        engine::Tweens::ScaleTo(fish, PulseScale, PulseSeconds).SetValueStep(PulseStep).OnComplete([fishHandle] {
            if (engine::SceneObject* node = fishHandle.Get())
                engine::Tweens::ScaleTo(node, 1.0f, PulseSeconds).SetValueStep(PulseStep);
        });
    }
    // Stored before RefreshData below, which reads the counts back from the store.
    UserDataManager::Instance().UpdateDayValue(1, source);
    // With no chosen sound the strike stays silent but still counts.
    if (const SoundConfig* sound = ChosenEntries::Sound())
        AudioManager::Instance().PlayAudio(sound->path);
    VibrateTools::Instance().StartVibrate(VibrateMilliseconds);
    if (engine::SceneObject* mallet = MalletNode())
        mallet->SetLocalEulerAngles({0, 0, RestAngle});
    RefreshData();
    PlayFishItem();
}

namespace {

enum class Axis { X, Y };

// Slides one bar to `to` along one axis, stopping a slide still under way.
void SlideBar(engine::UIRect* rect, Axis axis, float to, float seconds)
{
    // A bar missing from the view is skipped, so the callers pass their handles' pointers
    // unchecked.
    if (!rect)
        return;
    // Two quick presses can start hiding the chrome while its 0.2 s return is still running; both
    // slides would then pull the same bar towards different places.
    engine::Tweens::KillTweensOf(rect);
    if (axis == Axis::Y)
        engine::Tweens::MoveAnchoredY(rect, to, seconds);
    else
        engine::Tweens::MoveAnchoredX(rect, to, seconds);
}

} // namespace

// Each bar leaves towards its own edge. On a 1080 by 1920 screen the top goes to Y 960, the bottom
// to -960, and the side buttons to X -540 and 540.
void MainPanel::HideChrome()
{
    SlideBar(topTrans.Get(), Axis::Y, heightValue, HideSeconds);
    SlideBar(bottomTrans.Get(), Axis::Y, -heightValue, HideSeconds);
    SlideBar(leftTrans.Get(), Axis::X, -widthValue, HideSeconds);
    SlideBar(rightTrans.Get(), Axis::X, widthValue, HideSeconds);
}

void MainPanel::ShowChrome()
{
    SlideBar(topTrans.Get(), Axis::Y, topValue, ShowSeconds);
    SlideBar(bottomTrans.Get(), Axis::Y, bottomValue, ShowSeconds);
    SlideBar(leftTrans.Get(), Axis::X, leftValue, ShowSeconds);
    SlideBar(rightTrans.Get(), Axis::X, rightValue, ShowSeconds);
}

// Fills eventData only when it returns true, with the fields a real press on the fish would carry,
// so the caller can hand it straight to OnHandleMaskObj.
bool MainPanel::StrikeKeyPressed(engine::PointerEventData& eventData) const
{
    if (!engine::Input::GetKeyDown(engine::Key::Space) && !engine::Input::GetKeyDown(engine::Key::Enter))
        return false;
    engine::UIRect* fish = woodenFishTrans.Get();
    engine::SceneObject* mask = maskObj.Get();
    if (!fish || !mask || !mask->ActiveInHierarchy())
        return false;
    engine::Vector2 corners[4];
    fish->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (100, 200) and
    // (300, 600) give (200, 400).
    engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    // Only where a press on the fish would reach the tap surface: not while
    // another panel or the confirmation box covers it.
    engine::Graphic* hit = engine::PointerEvents::HitTest(centre);
    engine::SceneObject* hitObject = hit ? hit->Owner() : nullptr;
    // The hit may be the tap surface itself or something nested in it; whatever else lies on top
    // blocks the key.
    if (!hitObject || (hitObject != mask && !hitObject->IsDescendantOf(mask)))
        return false;
    eventData.position = centre;
    eventData.pressPosition = centre;
    eventData.hit = hitObject;
    eventData.pressed = mask;
    return true;
}

void MainPanel::OnUpdaten()
{
    if (dayWatch && dayWatch->Changed())
        OnNewDay();
    // Handled before the idle check below: a key press that completes a pair sets HideState and
    // pressFrame, and the same pass then clears noneTime, so the new hiding starts with its full
    // idle time.
    engine::PointerEventData keyPress;
    if (StrikeKeyPressed(keyPress))
        OnHandleMaskObj(keyPress);
    // Only while this screen is on top, so the key does not open the history over another panel.
    if (engine::Input::GetLetterDown('h') && UIPanelManager::Instance().TopPanel() == PanelType::MainPanel)
        OnHandleDayPlate();

    if (!HideState)
        return;
    // Presses on the tap surface count as input however they arrive.
    if (engine::Input::AnyKeyDown() || pressFrame == engine::Time::FrameCount()) {
        noneTime = 0;
        return;
    }
    noneTime += engine::Time::DeltaTime();
    // Presses made while hidden are not counted, and the pair that hid the chrome left clickNum at
    // 0, so the first press after the return opens a fresh pair.
    if (noneTime >= IdleSeconds) {
        HideState = false;
        ShowChrome();
    }
}

void MainPanel::PlayAuto()
{
    // Grants add up: with 50 strikes left, another 180 make 230, still at one per tick.
    cancleCount += Common::WoodenFishNum;
    if (!autoTimer.IsDone())
        return; // the running timer simply has more strikes to make
    // The timer is registered without an owner, so its callback checks the handle on each tick
    // instead of relying on the panel being there.
    engine::Handle<MainPanel> self(this);
    autoTimer = engine::Timers::Register(
        AutoSeconds,
        [self] {
            if (MainPanel* panel = self.Get())
                panel->OnAutoTimer();
        },
        engine::TimerRepeat::Loop, engine::TimeBase::Scaled);
}

void MainPanel::OnAutoTimer()
{
    // The tick is taken off before its strike is made. On the last one the count falls from 1 to 0
    // and the timer stops, yet AutoClick below still runs, so 180 granted strikes give 180 swings.
    cancleCount -= 1;
    if (cancleCount <= 0) {
        cancleCount = 0;
        autoTimer.Cancel();
        // Back to the empty handle held before the first grant, from which PlayAuto registers a
        // new timer.
        autoTimer = engine::TimerHandle();
    }
    AutoClick();
}

// Goes straight to PlayStrike, past OnHandleMaskObj, so automatic strikes neither count towards a
// pair nor restart the idle time of a hidden chrome.
void MainPanel::AutoClick() { PlayStrike(MeritSource::AutoStrike); }

void MainPanel::PlayFishItem()
{
    // Takes the first free item in child order. When all are still in flight this strike shows no
    // text, but its merit has already been counted.
    for (FishItem& item : itemArr) {
        if (item.ItemState()) {
            item.PlayTweener();
            return;
        }
    }
}

void MainPanel::RefreshData()
{
    UserDataManager& user = UserDataManager::Instance();
    if (engine::Text* day = dayValueText.Get())
        day->SetText(std::to_string(user.DayValue()));
    if (engine::Text* total = totalVaueText.Get())
        total->SetText(std::to_string(user.TotalValue()));
}

void MainPanel::OnNewDay()
{
    // The rule leaves the count alone when the clock was only set back.
    UserDataManager::Instance().UpdateLastTimestamp();
    RefreshData();
}

// Rewrites the total only; the day's label keeps its text.
void MainPanel::OnHandleTotalMessage()
{
    if (engine::Text* total = totalVaueText.Get())
        total->SetText(std::to_string(UserDataManager::Instance().TotalValue()));
}

void MainPanel::RefreshWoodenFish()
{
    const FishConfigure* fish = ConfigData::Instance().GetFishConfigure(UserDataManager::Instance().WoodenFishID());
    // An id that is not in the table leaves the present pictures in place.
    if (!fish)
        return;
    auto show = [](engine::Image* image, const std::string& name) {
        if (!image)
            return;
        auto sprite = AtlasManager::Instance().LoadSprite("Fish", name);
        // A missing sprite is logged and the old picture stays. Fish and mallet are looked up
        // separately, so one can change while the other fails.
        if (!sprite) {
            engine::Log::Error("the sprite is not in the atlas Fish->" + name);
            return;
        }
        image->SetSprite(std::move(sprite));
    };
    show(woodenFishImage.Get(), fish->icon);
    show(lineImage.Get(), fish->lineIcon);
}

// Runs once from Init and again on each scene message. Whichever step fails, the background keeps
// the texture it had.
void MainPanel::OnHandleSceneMessage()
{
    engine::RawImage* image = sceneImage.Get();
    if (!image)
        return;
    const SceneConfig* scene = ChosenEntries::Scene();
    if (!scene)
        return;
    const std::string& path = scene->path;
    // Drawings are rasterised at the screen's size, which the background fills.
    auto picture = engine::Resources::LoadSprite(path, engine::Screen::Width(), engine::Screen::Height());
    if (!picture || !picture->texture) {
        engine::Log::Error("the scene is not in Resources->" + path);
        return;
    }
    image->SetTexture(picture->texture);
}

void MainPanel::OnHandleLeftBtn()
{
    int id = UserDataManager::Instance().WoodenFishID() - 1;
    // Ids run from 1 to FishLength and wrap round: with five fish, going left from 1 gives 0,
    // which becomes 5.
    if (id <= 0)
        id = FishLength;
    UserDataManager::Instance().UpdateWoodenFish(id);
    RefreshWoodenFish();
}

void MainPanel::OnHandleRightBtn()
{
    int id = UserDataManager::Instance().WoodenFishID() + 1;
    // The other end of the wrap: with five fish, going right from 5 gives 6, which becomes 1.
    if (id > FishLength)
        id = 1;
    UserDataManager::Instance().UpdateWoodenFish(id);
    RefreshWoodenFish();
}

// A clear acts at once; the strip offers it back for a few seconds.
void MainPanel::OnHandleDayClearBtn()
{
    // Read before the reset, as afterwards the store no longer has the amount that the strip must
    // offer back.
    const std::int64_t cleared = UserDataManager::Instance().DayValue();
    UserDataManager::Instance().ResetDayValue();
    RefreshData();
    clearUndo.Offer(cleared, 0);
}

void MainPanel::OnHandleToatalClearBtn()
{
    // The same order as for the day's count. The 0 passed for the day below means that undoing
    // this clear adds nothing to it.
    const std::int64_t cleared = UserDataManager::Instance().TotalValue();
    UserDataManager::Instance().ResetTotalValue();
    RefreshData();
    clearUndo.Offer(0, cleared);
}

void MainPanel::OnHandleUndoBtn() { clearUndo.Undo(); }

void MainPanel::OnHandleADBtn()
{
    ADManager* ads = ADManager::Instance();
    if (!ads) {
        engine::Log::Error("the ADManager is null");
        return;
    }
    // The reward callback can arrive long after this handler has returned, hence the handle. The
    // strikes are added there, not when the button is pressed.
    engine::Handle<MainPanel> self(this);
    ads->ShowRewardVideo(CallBack([self] {
        if (MainPanel* panel = self.Get())
            panel->PlayAuto();
    }));
}

void MainPanel::OnHandleFeedADBtn()
{
    ADManager* ads = ADManager::Instance();
    if (!ads) {
        engine::Log::Error("the ADManager is null");
        return;
    }
    engine::Handle<MainPanel> self(this);
    ads->ShowRewardVideo(CallBack([self] {
        // Outside the panel check, so the reward is stored even if the view is gone; only the
        // labels need the panel. It is booked as a grant, without a swing or a floating text.
        UserDataManager::Instance().UpdateDayValue(Common::OneThousand, MeritSource::Grant);
        if (MainPanel* panel = self.Get())
            panel->RefreshData();
    }));
}

void MainPanel::OnHandleContinueBtn()
{
    if (engine::SceneObject* box = feedBackObj.Get())
        box->SetActive(false);
    // Leads to the same PlayAuto as the reward callback, so it extends a run of strikes already
    // under way instead of starting a second timer.
    PlayAuto();
}

// Closes the box and nothing more: automatic strikes still to come, counted in cancleCount, carry
// on.
void MainPanel::OnHandleCancleBtn()
{
    if (engine::SceneObject* box = feedBackObj.Get())
        box->SetActive(false);
}

// This opener and the seven below only ask the panel manager for a screen; the strike timer and
// the chrome's state are left as they stand.
void MainPanel::OnHandleDayPlate() { UIPanelManager::Instance().OpenPanel(PanelType::HistoryPanel); }
void MainPanel::OnHandleSettingBtn() { UIPanelManager::Instance().OpenPanel(PanelType::SettingPanel); }
void MainPanel::OnHandleMusicBtn() { UIPanelManager::Instance().OpenPanel(PanelType::MusicPanel); }
void MainPanel::OnHandlePrayBtn() { UIPanelManager::Instance().OpenPanel(PanelType::PrayPanel); }
void MainPanel::OnHandleFeedBackBtn() { UIPanelManager::Instance().OpenPanel(PanelType::FeedPanel); }
void MainPanel::OnHandleConfucianBtn() { UIPanelManager::Instance().OpenPanel(PanelType::ConfucianPanel); }
void MainPanel::OnHandleTextBtn() { UIPanelManager::Instance().OpenPanel(PanelType::TextPanel); }
void MainPanel::OnHandleBGBtn() { UIPanelManager::Instance().OpenPanel(PanelType::ScenePanel); }
