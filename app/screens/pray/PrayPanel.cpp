#include "app/screens/pray/PrayPanel.h"

#include "app/config/ConfigData.h"
#include "app/core/MessageManager.h"
#include "app/core/MonoUpdateManager.h"
#include "app/core/TipNotice.h"
#include "app/data/LocalTimestamp.h"
#include "app/ui/UICircleImage.h"
#include "app/data/UserDataManager.h"
#include "app/resources/AtlasManager.h"
#include "app/screens/pray/Countdown.h"
#include "app/ui/UIPanelManager.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace {

// Seconds for slot `state` in the order left, middle, right.
struct SlotDurations {
    int left = 0, middle = 0, right = 0;
};

SlotDurations ForSlot(int state, int seconds)
{
    assert(state >= 1 && state <= 3 && "slots are 1 (left), 2 (middle) and 3 (right)");
    return {state == 1 ? seconds : 0, state == 2 ? seconds : 0, state == 3 ? seconds : 0};
}

void SetTextIfChanged(engine::Text* text, const std::string& value)
{
    // The countdown comes through here on every update, while its text changes about once a
    // second, so an equal string is not set again.
    if (text && text->GetText() != value)
        text->SetText(value);
}

void SetButtonShown(engine::Button* button, bool shown)
{
    if (button && button->Owner()->ActiveSelf() != shown)
        button->Owner()->SetActive(shown);
}

// Offering button or free-hour button: the free hour only once merit has run
// out, and only for a slot that is not burning.
void ChooseButton(engine::Button* costBtn, engine::Button* adBtn, bool offerFreeHour)
{
    // The two buttons get opposite states, so a slot shows one or the other and not both.
    SetButtonShown(costBtn, !offerFreeHour);
    SetButtonShown(adBtn, offerFreeHour);
}

// A countdown's text, bright while its slot burns and set back while it is idle.
void ShowCountdown(engine::Text* timeText, std::int64_t milliseconds)
{
    if (!timeText)
        return;
    SetTextIfChanged(timeText, Countdown::Text(milliseconds));
    const engine::Color color = milliseconds > 0 ? PrayPanel::BurningTimeColor : PrayPanel::IdleTimeColor;
    if (timeText->GetColor() != color)
        timeText->SetColor(color);
}

// The countdown text, ring and light of one slot; true when the light went on or out.
bool RefreshSlot(const engine::LocalDateTime& now, const engine::LocalDateTime& endTime, engine::Text* timeText,
                 UICircleImage* ring, OfferingLight& light)
{
    const std::int64_t left = Countdown::Left(now, endTime);
    ShowCountdown(timeText, left);
    // The ring moves with the countdown's seconds, not between them.
    if (ring)
        ring->FillPercent = Countdown::HourShare(left - left % 1000);
    return light.SetBurning(left > 0);
}

// The hour ring below a burning object ("TimeRing"), shown with it.
engine::Handle<UICircleImage> TimeRingOf(engine::SceneObject* burning)
{
    // A missing object, node or component ends in an empty handle, and RefreshSlot then leaves the
    // ring out.
    engine::SceneObject* node = burning ? burning->Find("TimeRing") : nullptr;
    return engine::Handle<UICircleImage>(node ? node->GetComponent<UICircleImage>() : nullptr);
}

} // namespace

std::span<const ViewEntry> PrayPanel::Children() const
{
    static const ViewEntry table[] = {
        ViewEntry::Click("CloseBtn", &PrayPanel::OnHandleCloseBtn),
        ViewEntry::Click("SettingBtn", &PrayPanel::OnHandleSetingBtn),
        ViewEntry::Button("LeftCandleBtn", &PrayPanel::leftCandleBtn, &PrayPanel::OnHandleLeftCandleBtn),
        ViewEntry::Button("RightCandleBtn", &PrayPanel::rightCandleBtn, &PrayPanel::OnHandleRightCandleBtn),
        ViewEntry::Button("MiddleBtn", &PrayPanel::middleSmokeBtn, &PrayPanel::OnHandleMiddleSmokeBtn),
        ViewEntry::Button("LeftADBtn", &PrayPanel::leftADBtn, &PrayPanel::OnHandleLeftADBtn),
        ViewEntry::Button("MiddleADBtn", &PrayPanel::middleADBtn, &PrayPanel::OnHandleMiddleADBtn),
        ViewEntry::Button("RightADBtn", &PrayPanel::rightADBtn, &PrayPanel::OnHandleRightADBtn),
        ViewEntry::Click("RightBtn", &PrayPanel::OnHandleRightBtn),
        ViewEntry::Click("LeftBtn", &PrayPanel::OnHandleLeftBtn),
        ViewEntry::Child("PrayImage", &PrayPanel::prayImage),
        ViewEntry::Child("Title", &PrayPanel::titleImage),
        ViewEntry::Child("LeftCandle", &PrayPanel::leftCandleObj),
        ViewEntry::Child("RightCandle", &PrayPanel::rightCandleObj),
        ViewEntry::Child("Smoke", &PrayPanel::middleSmokeObj),
        ViewEntry::Child("TotalValue", &PrayPanel::totalValeText),
        ViewEntry::Child("LeftTime", &PrayPanel::leftTimeText),
        ViewEntry::Child("MiddleTime", &PrayPanel::middleTimeText),
        ViewEntry::Child("RightTime", &PrayPanel::rightTimeText),
        ViewEntry::Child("PrayName", &PrayPanel::prayNameText),
    };
    return table;
}

void PrayPanel::OnAwaken()
{
    if (!panelContainer)
        return;
    leftRing = TimeRingOf(leftCandleObj.Get());
    middleRing = TimeRingOf(middleSmokeObj.Get());
    rightRing = TimeRingOf(rightCandleObj.Get());
    // Unequal paces keep the two candles and the smoke out of step.
    leftLight = OfferingLight(leftCandleObj.Get(), 1.0f);
    middleLight = OfferingLight(middleSmokeObj.Get(), 1.0f);
    rightLight = OfferingLight(rightCandleObj.Get(), 1.17f);
}

void PrayPanel::Init()
{
    // Ids run from 1 to this count. It is read once, and the arrows, the clamp in CurrentPrayId
    // and the empty-table check all rely on it.
    PrayLength = int(ConfigData::Instance().PrayArr().size());
    MonoUpdateManager::RegisterUpdate(Action(this, &PrayPanel::OnUpdaten));
    // The countdowns read the calendar clock: wake for the second they show next.
    countdownNeed = engine::ScopedFrameNeed([this] {
        engine::SceneObject* root = panelObj.Get();
        if (!prayData || !root || !root->ActiveSelf())
            return engine::FrameNeed::None();
        // This is the time to the next whole second: at 250 ms past, the wait is 0.75 s. Exactly
        // on a second it is a full second, so the wait does not fall to zero.
        return engine::FrameNeed::In(1.0 - engine::Clock::LocalNow().millisecond / 1000.0);
    });
    // Merit changes behind the screen too (automatic strikes keep running).
    MessageManager::AddListener("OnHandleTotalMessage", MessageManager::CallBack<>(this, &PrayPanel::OnHandleTotalMessage));
}

void PrayPanel::OnOpenPanel() { BasePanel::OnOpenPanel(); }

void PrayPanel::RefreshPanel() { RefreshPrayImage(); }

void PrayPanel::ClosePanel()
{
    // Putting the lights out below leaves the end times alone, so RefreshPrayImage can light the
    // slots that are still burning again.
    BasePanel::ClosePanel();
    // Nobody sees a closed screen: its flames and smoke rest until it opens again.
    leftLight.SetBurning(false);
    middleLight.SetBurning(false);
    rightLight.SetBurning(false);
}

void PrayPanel::OnHandleLeftCandleBtn() { OnHandleCostValue(1); }
void PrayPanel::OnHandleMiddleSmokeBtn() { OnHandleCostValue(2); }
void PrayPanel::OnHandleRightCandleBtn() { OnHandleCostValue(3); }
void PrayPanel::OnHandleLeftADBtn() { GiveFreeHour(1); }
void PrayPanel::OnHandleMiddleADBtn() { GiveFreeHour(2); }
void PrayPanel::OnHandleRightADBtn() { GiveFreeHour(3); }

bool PrayPanel::HasPrayObjects() const
{
    if (PrayLength > 0)
        return true;
    engine::Log::Error("the pray table is empty");
    return false;
}

int PrayPanel::CurrentPrayId()
{
    // Returns 0, which is no valid id, for an empty table. The check must come before the clamp,
    // because std::clamp is undefined when its upper bound is below the lower one.
    if (PrayLength <= 0)
        return 0;
    UserDataManager& user = UserDataManager::Instance();
    const int stored = user.PrayId();
    // With 7 rows, a stored 9 becomes 7 and a stored 0 becomes 1.
    const int id = std::clamp(stored, 1, PrayLength);
    if (id != stored) {
        // The table has shrunk since the choice was made.
        engine::Log::Warning("the prayId is not in the table->" + std::to_string(stored));
        // Writing the corrected id back lets the arrow buttons, which read the stored id directly,
        // step from the object on show.
        user.UpdatePrayId(id);
    }
    return id;
}

void PrayPanel::OnHandleCostValue(int state)
{
    if (!HasPrayObjects())
        return;
    UserDataManager& user = UserDataManager::Instance();
    const std::int64_t total = user.TotalValue();
    // With no merit left the press ends in a notice, and nothing is written. This is still
    // reachable, since a burning slot keeps its offering button at zero merit.
    if (total <= 0) {
        TipNotice::Show("功德已经用完");
        return;
    }
    // The smaller value is taken in 64 bits before narrowing, so a large total cannot overflow the
    // int. A total below MaxCost is spent whole and buys a correspondingly shorter time.
    const int cost = int(std::min<std::int64_t>(total, MaxCost));
    const SlotDurations seconds = ForSlot(state, cost * SecondsPerMerit);
    // One stored write holds both the spent merit and the lit offering.
    user.SpendOnPrayData(cost, CurrentPrayId(), seconds.left, seconds.middle, seconds.right);
    RefreshTotalValue();
    // This loads the new end times and finishes with RefreshTotalValue, so the button choice takes
    // in the slot just lit.
    RefreshPrayImage();
}

void PrayPanel::GiveFreeHour(int state)
{
    if (!HasPrayObjects())
        return;
    // The free hour goes through the same slot record as an offering but leaves the merit total
    // untouched.
    const SlotDurations seconds = ForSlot(state, FreeSeconds);
    UserDataManager::Instance().UpdatePrayData(CurrentPrayId(), seconds.left, seconds.middle, seconds.right);
    RefreshPrayImage();
}

void PrayPanel::OnHandleRightBtn()
{
    if (!HasPrayObjects())
        return;
    int next = UserDataManager::Instance().PrayId() + 1;
    // Past the last row the choice wraps to the first: with 5 rows, 5 goes to 6 and then to 1.
    if (next > PrayLength)
        next = 1;
    UserDataManager::Instance().UpdatePrayId(next);
    RefreshPrayImage();
}

void PrayPanel::OnHandleLeftBtn()
{
    if (!HasPrayObjects())
        return;
    int previous = UserDataManager::Instance().PrayId() - 1;
    // Ids start at 1, so stepping back from 1 gives 0, which wraps to the last row.
    if (previous <= 0)
        previous = PrayLength;
    UserDataManager::Instance().UpdatePrayId(previous);
    RefreshPrayImage();
}

void PrayPanel::OnHandleSetingBtn() { UIPanelManager::Instance().OpenPanel(PanelType::SettingPanel); }

void PrayPanel::OnHandleCloseBtn() { ClosePanel(); }

void PrayPanel::RefreshPrayImage()
{
    if (!HasPrayObjects()) {
        // Clearing the record also makes OnUpdaten return early and countdownNeed ask for no
        // frames.
        prayData = nullptr;
    } else {
        const int id = CurrentPrayId();
        // The shipped art is named by these patterns, whatever the table says.
        const std::string number = "00" + std::to_string(id);
        // Id 3 gives the names 003a and 003b. The two zeros are put in front whatever the number
        // of digits, so id 12 gives 0012a.
        if (engine::Image* title = titleImage.Get()) {
            auto sprite = AtlasManager::Instance().LoadSprite("Pray", number + "a");
            if (!sprite)
                engine::Log::Error("the sprite is not in the atlas Pray->" + number + "a");
            // A failed load is logged and the empty sprite is still set, so the previous object's
            // title does not stay up under the new choice.
            title->SetSprite(std::move(sprite));
        }
        if (engine::Image* picture = prayImage.Get()) {
            auto sprite = engine::Resources::LoadSprite("Pray/" + number + "b");
            if (!sprite)
                engine::Log::Error("the sprite is not in Resources->Pray/" + number + "b");
            picture->SetSprite(std::move(sprite));
        }
        if (const PrayConfigure* row = ConfigData::Instance().GetPrayConfigure(id))
            SetTextIfChanged(prayNameText.Get(), row->name);
        prayData = UserDataManager::Instance().GetPrayData(id);
    }

    // One clock reading serves all three slots, so their seconds are worked out from the same
    // moment.
    const engine::LocalDateTime now = engine::Clock::LocalNow();
    if (PrayData* entry = prayData.Get()) {
        // The stored times are converted once per refresh, which leaves OnUpdaten a plain
        // subtraction for each slot.
        leftEndTime = ConvertDateTime(entry->leftEndTime);
        middleEndTime = ConvertDateTime(entry->middleTime);
        rightEndTime = ConvertDateTime(entry->rightEndTime);
        RefreshSlots(now); // drawn right away, not a frame late
    } else {
        // An end time equal to now leaves no time over, so RefreshTotalValue below sees all three
        // slots as idle.
        leftEndTime = middleEndTime = rightEndTime = now;
        for (engine::Text* text : {leftTimeText.Get(), middleTimeText.Get(), rightTimeText.Get()})
            ShowCountdown(text, 0);
        leftLight.SetBurning(false);
        middleLight.SetBurning(false);
        rightLight.SetBurning(false);
    }
    RefreshTotalValue();
}

void PrayPanel::RefreshTotalValue()
{
    const std::int64_t total = UserDataManager::Instance().TotalValue();
    SetTextIfChanged(totalValeText.Get(), std::to_string(total));
    const engine::LocalDateTime now = engine::Clock::LocalNow();
    // Idleness is judged from the end times and not from the lights, so the choice also holds
    // while the screen is closed and its lights are out.
    auto idle = [&now](const engine::LocalDateTime& endTime) { return Countdown::Left(now, endTime) <= 0; };
    // Both conditions are needed: with merit left the slot offers the paid button, and a burning
    // slot keeps that button even at zero merit.
    ChooseButton(leftCandleBtn.Get(), leftADBtn.Get(), total <= 0 && idle(leftEndTime));
    ChooseButton(middleSmokeBtn.Get(), middleADBtn.Get(), total <= 0 && idle(middleEndTime));
    ChooseButton(rightCandleBtn.Get(), rightADBtn.Get(), total <= 0 && idle(rightEndTime));
}

engine::LocalDateTime PrayPanel::ConvertDateTime(std::int64_t times) { return LocalTimestamp::ToLocal(times); }

bool PrayPanel::RefreshSlots(const engine::LocalDateTime& now)
{
    bool changed = RefreshSlot(now, leftEndTime, leftTimeText.Get(), leftRing.Get(), leftLight);
    // The |= makes every slot refresh. A short-circuiting || would skip the remaining slots once
    // one had changed, leaving their text and rings stale for that update.
    changed |= RefreshSlot(now, middleEndTime, middleTimeText.Get(), middleRing.Get(), middleLight);
    changed |= RefreshSlot(now, rightEndTime, rightTimeText.Get(), rightRing.Get(), rightLight);
    return changed;
}

void PrayPanel::OnUpdaten()
{
    // A closed screen is brought up to date when it opens again (RefreshPanel).
    engine::SceneObject* root = panelObj.Get();
    // An empty prayData means there is no record to count down, and the idle display was already
    // drawn by RefreshPrayImage.
    if (!prayData || !root || !root->ActiveSelf())
        return;
    // A slot that burns out (or starts) on an open screen gets its button
    // choice again: with no merit, the free hour is offered at once.
    if (RefreshSlots(engine::Clock::LocalNow()))
        RefreshTotalValue();
}

// The end times are unaffected by merit, so the total and buttons are enough here. When the total
// rises from 0 to 1, idle slots switch from the free hour back to the offering button.
void PrayPanel::OnHandleTotalMessage() { RefreshTotalValue(); }
