#pragma once
// The scripture player: a list of the scripture table's rows, and over it,
// for the chosen scripture, a player view ("ConfucianBG") with the title, a
// reader holding the text in pieces of MaxText UTF-16 units in a scrolling,
// laid-out column, and the controls of its recording on the audio manager's
// music channel (play, pause, previous, next without wrap, the loop switch,
// the progress bar and the two times). Every opening shows the list; the
// recording plays on while the screen is closed.
//
// The rows and the channel follow the player's state: a step while playing
// starts the next scripture's recording, a step while paused only changes the
// selection. Answers (texts, recordings) for a scripture no longer chosen are
// dropped, and the loop switch is applied after every start.
#include "app/screens/scripture/ConfucianItem.h"
#include "app/ui/BasePanel.h"
#include "engine/core/Handle.h"
#include "engine/time/FrameSteps.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/widgets/ScrollArea.h"

#include <memory>
#include <string>
#include <vector>

class ConfucianPanel : public BasePanel {
public:
    static constexpr int MaxText = 700;                                   // UTF-16 units per text piece
    static constexpr const char* UnreadableText = "这篇经文暂时无法读取。";  // the reader when a text fails

    ConfucianPanel() = default;

    std::span<const ViewEntry> Children() const override;
    void OnOpenPanel() override;

    // A row's button: `btnType` 0 plays scripture `id`, any other value pauses.
    void OnHandleBtnClick(int id, int btnType);
    void OnHandlePlayBtn();
    void OnHandlePauseBtn();
    void OnHandleNextBtn();
    void OnHandlePreBtn();
    void OnHandleLoopPlayBtn();
    void OnHandleLoopBtn();
    void OnHandleBackBtn();
    // Opens the copying board over the piece of the text in the reader's view.
    void OnHandleCopyBtn();
    void OnHandleSettingBtn();
    void OnHandleCloseBtn();
    // Shows or hides the player view.
    void SetConfucianState(bool state);

    // Seconds as "hh:mm:ss" (the hours of the day, fractions dropped).
    static std::string GetTimeStr(float seconds);

    int ConfucianId() const { return confucianId; }
    bool Playing() const { return IsPlaying; }

protected:
    void OnAwaken() override;
    void Init() override;
    void RefreshPanel() override {}

private:
    void BuildList();
    // Name, title, text and row marks of the chosen scripture; its recording
    // starts when the player is playing.
    void RefreshConfucian();
    void RefreshConfucianItemText();
    void OnTextArrived(int id, const std::string& text);
    void OnTextFailed(int id);
    // Switches the reader's pieces off at once (they go 0.3 s later), scrolled to the top.
    void ClearText();
    void AddTextPiece(const std::string& piece);
    // The piece whose lines stand at the middle of the reader's view; "" with none.
    std::string PieceInView() const;
    void RefreshAudioState(int id);
    void SetBtnState(int btnType);
    void SetLoopPlayBtn(bool state);
    // Asks the audio manager for the chosen scripture's recording.
    void StartRecording();
    // Plays the chosen scripture: on from a pause, or from the start.
    void PlayChosen();
    // Its recording cannot be had: the player shows it is not playing.
    void OnRecordingFailed();
    // A press or drag on "SeekArea": the recording goes to that point of the bar.
    void OnSeek(engine::PointerEventData& eventData);
    // The channel loops exactly when the player's loop switch is on.
    void ApplyLoop();
    // The chosen scripture's id brought into the table (0 when it is empty).
    int ClampId(int id) const;
    void OnUpdaten();
    // The progress bar's steps: one a unit of its width.
    int ProgressBarSteps() const;

    engine::Handle<engine::Button> playBtn;
    engine::Handle<engine::Button> pauseBtn;
    engine::Handle<engine::Button> loopBtn;            // shown while looping: switches it off
    engine::Handle<engine::Button> loopPlayBtn;        // shown while not looping: switches it on
    engine::Handle<engine::Image> progressImage;       // "ProgressBar", filled 0..1
    engine::Handle<engine::SceneObject> seekObj;       // "SeekArea": presses and drags on the bar
    engine::Handle<engine::Text> confucianNameText;    // "Name"
    engine::Handle<engine::Text> totalTimeText;        // "TotalTime"
    engine::Handle<engine::Text> frameTimeText;        // "FrameTime"
    engine::Handle<engine::Text> titleText;            // "Title"
    engine::Handle<engine::UIRect> contentTrans;       // "Content": the list's rows
    engine::Handle<engine::UIRect> contentTextTrans;   // "ContentText": the reader's pieces
    engine::Handle<engine::SceneObject> confucianObj;  // "ConfucianBG": the player view
    engine::Handle<engine::ScrollArea> readerScroll;   // the reader's scroll area, found above ContentText
    std::vector<std::unique_ptr<ConfucianItem>> itemArr;
    std::string itemPath = "Panel/ConfucianItem";
    std::string itemTextPath = "Panel/ConfucianItemText";
    int confucianId = 1;          // the chosen scripture
    int confucianLength = 1;      // rows of the table, taken in Init
    bool IsPlaying = false;       // the player's state: playing or paused
    engine::ScopedFrameNeed progressNeed;   // while playing: a frame when the bar or the time moves
    bool looping = false;         // the loop switch
};
