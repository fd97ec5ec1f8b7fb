#pragma once
// The prayer screen: one prayer object at a time (its title plaque and large
// picture) with three offering slots before it, a left candle (slot 1), incense
// in the middle (slot 2) and a right candle (slot 3). Lighting a slot spends up
// to 60 merit and burns one minute per merit spent; with no merit left an idle
// slot offers a free hour instead. The end times live in the player record, so
// offerings burn on while the screen is closed or the app is not running; the
// per-frame update turns them into countdowns and shows each candle or the
// smoke exactly while its slot burns.
//
// The view is built once and only hidden on close: its per-frame callback and
// its listener of "OnHandleTotalMessage" are registered once, in Init. While
// it is closed the per-frame callback does nothing and the flames rest; the
// next opening redraws everything from the record.
#include "app/data/PrayData.h"
#include "app/screens/pray/OfferingLight.h"
#include "app/ui/BasePanel.h"

class UICircleImage;
#include "engine/core/Handle.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameSteps.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

class PrayPanel : public BasePanel {
public:
    static constexpr int MaxCost = 60;             // merit spent by one offering at most
    static constexpr int SecondsPerMerit = 60;     // burning bought by one merit
    static constexpr int FreeSeconds = 3600;       // the free hour, once merit has run out
    static constexpr engine::Color BurningTimeColor{0.98f, 0.94f, 0.86f, 1};  // a countdown running
    static constexpr engine::Color IdleTimeColor{0.62f, 0.52f, 0.40f, 1};     // "00:00:00" of an idle slot, set back

    PrayPanel() = default;

    std::span<const ViewEntry> Children() const override;
    void OnOpenPanel() override;
    void ClosePanel() override;

    void OnHandleLeftCandleBtn();
    void OnHandleMiddleSmokeBtn();
    void OnHandleRightCandleBtn();
    void OnHandleLeftADBtn();
    void OnHandleMiddleADBtn();
    void OnHandleRightADBtn();
    void OnHandleLeftBtn();
    void OnHandleRightBtn();
    void OnHandleSetingBtn();
    void OnHandleCloseBtn();

    // Spends merit on slot `state` (1 left, 2 middle, 3 right) of the current prayer object.
    void OnHandleCostValue(int state);

protected:
    void OnAwaken() override;
    void Init() override;
    void RefreshPanel() override;

private:
    // Title, picture and end times of the current prayer object, then the total.
    void RefreshPrayImage();
    // The total, and per slot the offering or the free-hour button.
    void RefreshTotalValue();
    // The local date-time of a stored end time.
    static engine::LocalDateTime ConvertDateTime(std::int64_t times);
    void OnUpdaten();
    void OnHandleTotalMessage();

    // Countdowns and lights of the three slots at `now`; true when a slot went
    // from idle to burning or back.
    bool RefreshSlots(const engine::LocalDateTime& now);
    // The free hour for one slot: seconds in its own position, 0 in the others.
    void GiveFreeHour(int state);
    // The current prayer object's id, brought into the table's range (and
    // stored so) when the record holds one outside it; 0 when the table is empty.
    int CurrentPrayId();
    // Logs and answers false when there are no prayer objects to act on.
    bool HasPrayObjects() const;

    engine::Handle<engine::Button> leftCandleBtn;
    engine::Handle<engine::Button> rightCandleBtn;
    engine::Handle<engine::Button> middleSmokeBtn;   // "MiddleBtn"
    engine::Handle<engine::Button> leftADBtn;
    engine::Handle<engine::Button> middleADBtn;
    engine::Handle<engine::Button> rightADBtn;
    engine::Handle<engine::Image> prayImage;
    engine::Handle<engine::Image> titleImage;         // "Title"
    engine::Handle<engine::SceneObject> leftCandleObj;
    engine::Handle<engine::SceneObject> rightCandleObj;
    engine::Handle<engine::SceneObject> middleSmokeObj; // "Smoke"
    engine::Handle<engine::Text> totalValeText;       // "TotalValue"
    engine::Handle<engine::Text> leftTimeText;
    engine::Handle<engine::Text> middleTimeText;
    engine::Handle<engine::Text> rightTimeText;
    engine::Handle<engine::Text> prayNameText;        // "PrayName": the table's name of the object
    int PrayLength = 0;                 // prayer objects in the table, taken in Init
    engine::Handle<PrayData> prayData;  // the current object's entry in the record, or empty
    engine::LocalDateTime leftEndTime;  // slot ends, converted from prayData
    engine::LocalDateTime middleEndTime;
    engine::LocalDateTime rightEndTime;

    engine::Handle<UICircleImage> leftRing;     // "TimeRing" of each burning object: the last hour's share
    engine::Handle<UICircleImage> middleRing;
    engine::Handle<UICircleImage> rightRing;
    OfferingLight leftLight;            // the motion of leftCandleObj, middleSmokeObj, rightCandleObj
    OfferingLight middleLight;
    OfferingLight rightLight;
    engine::ScopedFrameNeed countdownNeed;   // a frame at every whole second while open
};
