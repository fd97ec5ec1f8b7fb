#pragma once
// The main screen: the wooden fish, the mallet that strikes it, the day's and
// the total merit, and the buttons that lead to the other screens. Every press
// on the tap surface ("Mask") is one strike: the mallet swings for 0.1 s and
// the merit is counted when it hits, so strikes overlap freely and each one
// counts once. Two presses within 2 s slide the bars and side buttons (the
// chrome) away; 2 s without input brings them back. A rewarded grant adds 180
// automatic strikes, one per second of game time, on one looping timer.
//
// The view is built once and never destroyed: its per-frame callback and bus
// listeners are registered once, in Init, for the life of the process. On a
// desktop the space bar and Enter strike too, as a press on the fish would.
// A tap on the day's counter plate, or the H key, opens the merit history.
// At the local midnight the day's count shows the new day without a strike.
#include "app/data/MeritSource.h"
#include "app/screens/main/ClearUndo.h"
#include "app/screens/main/FishItem.h"
#include "app/ui/BasePanel.h"
#include "engine/core/Handle.h"
#include "engine/time/FrameSteps.h"
#include "engine/time/LocalDayWatch.h"
#include "engine/time/TimerHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <optional>
#include <vector>

class MainPanel : public BasePanel {
public:
    static constexpr float RestAngle = -8;        // the mallet's rest pose, degrees
    static constexpr float SwingSeconds = 0.1f;   // from rest to the hit
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseSeconds = 0.1f;   // each way
    static constexpr float PulseStep = 0.02f;     // the pulse's scales: 1, 1.02 ... 1.1
    static constexpr int VibrateMilliseconds = 20;
    static constexpr float PairSeconds = 2.0f;    // two presses within this hide the chrome
    static constexpr float IdleSeconds = 2.0f;    // without input, the chrome comes back
    static constexpr float HideSeconds = 1.0f;
    static constexpr float ShowSeconds = 0.2f;
    static constexpr float AutoSeconds = 1.0f;    // between automatic strikes

    MainPanel();

    std::span<const ViewEntry> Children() const override;
    void OnOpenPanel() override;
    void ClosePanel() override;

    void OnHandleTextBtn();
    void OnHandleLeftBtn();
    void OnHandleRightBtn();
    void OnHandleSettingBtn();
    void OnHandleMusicBtn();
    void OnHandleToatalClearBtn();
    void OnHandleDayClearBtn();
    void OnHandleADBtn();
    void OnHandlePrayBtn();
    void OnHandleConfucianBtn();
    void OnHandleFeedBackBtn();
    void OnHandleCancleBtn();
    void OnHandleContinueBtn();
    void OnHandleBGBtn();
    void OnHandleFeedADBtn();
    // "DayPlate": the day's counter plate opens the merit history.
    void OnHandleDayPlate();
    // "UndoBtn": 撤销 on the strip after a clear gives the counts back.
    void OnHandleUndoBtn();
    // A pointer press on "Mask": counts towards hiding the chrome, then strikes.
    void OnHandleMaskObj(engine::PointerEventData& eventData);

protected:
    void OnAwaken() override;
    void Init() override;
    void RefreshPanel() override;

private:
    void PlayAuto();
    void AutoClick();
    void PlayFishItem();
    void RefreshData();
    void RefreshWoodenFish();
    void OnUpdaten();
    void OnHandleSceneMessage();
    void OnHandleTotalMessage();
    // The local day changed while the screen was up: the day rule, then the counts.
    void OnNewDay();

    // The swing; OnMalletHit counts the merit under `source` when it completes.
    void PlayStrike(MeritSource source);
    void OnMalletHit(MeritSource source);
    void OnAutoTimer();
    void HideChrome();
    void ShowChrome();
    // Space or Enter this frame, where a press on the fish would reach "Mask".
    bool StrikeKeyPressed(engine::PointerEventData& eventData) const;
    // Switches off what the view covers for good on its layer.
    void HideCoveredNodes();
    engine::SceneObject* MalletNode() const;

    engine::Handle<engine::SceneObject> maskObj;       // "Mask": the tap surface
    engine::Handle<engine::SceneObject> feedBackObj;   // "FeedBackObj": the confirmation box
    engine::Handle<engine::Button> leftBtn;
    engine::Handle<engine::Button> rightBtn;
    engine::Handle<engine::UIRect> leftTrans;
    engine::Handle<engine::UIRect> rightTrans;
    engine::Handle<engine::UIRect> topTrans;
    engine::Handle<engine::UIRect> bottomTrans;
    engine::Handle<engine::UIRect> lineAnchorTrans;   // the mallet's pivot
    engine::Handle<engine::UIRect> itemTrans;         // "ItemArr": holder of the floating texts
    engine::Handle<engine::Text> dayValueText;
    engine::Handle<engine::Text> totalVaueText;
    engine::Handle<engine::Image> lineImage;          // the mallet
    engine::Handle<engine::Image> woodenFishImage;
    engine::Handle<engine::UIRect> woodenFishTrans;   // pulses on each strike
    engine::Handle<engine::RawImage> sceneImage;      // the background, on the root itself
    engine::Handle<engine::SceneObject> undoTipObj;   // "UndoTip": the strip offering 撤销 after a clear
    engine::Handle<engine::Text> undoText;            // "UndoText": what was cleared
    ClearUndo clearUndo;

    std::vector<FishItem> itemArr;   // one per child of "ItemArr", in child order
    int FishLength = 0;              // fish looks in the fish table, taken in Init
    bool HideState = false;          // the chrome is hidden
    float firstTime = 0;             // game time of the first press of a pair, seconds
    int clickNum = 0;                // presses counted towards the pair
    float topValue = 0;              // anchored Y of "Top" as built
    float bottomValue = 0;           // anchored Y of "Bottom" as built
    float leftValue = 0;             // anchored X of "LeftBtn" as built
    float rightValue = 0;            // anchored X of "RightBtn" as built
    float heightValue = 0;           // half the screen height, pixels, at construction
    float widthValue = 0;            // half the screen width, pixels, at construction
    float noneTime = 0;              // seconds without input while hidden
    engine::ScopedFrameNeed chromeNeed;   // a frame when the hidden chrome comes back
    std::optional<engine::LocalDayWatch> dayWatch;   // from Init on
    engine::TimerHandle autoTimer;   // the automatic strikes, or empty
    int cancleCount = 0;             // automatic strikes still to come
    long pressFrame = -1;            // frame of the last press on "Mask"
};
