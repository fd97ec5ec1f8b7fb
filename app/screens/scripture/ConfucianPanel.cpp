/*
 * Drives a scripture list and the player laid over it. Row clicks and player controls change
 * confucianId, IsPlaying and looping, then pass the result to the buttons, the row marks and the
 * audio channel. A choice also requests its text, and since answers may come late, the text and
 * recording-failure callbacks carry the id they were asked for and are dropped when it no longer
 * equals confucianId. OnUpdaten reads the channel back into the bar and the times, and turns the
 * end of an unlooped recording into a pause. Init must build the rows before the first selection,
 * because BuildList sets the length that ids are clamped to.
 */
#include "app/screens/scripture/ConfucianPanel.h"

#include "app/audio/AudioManager.h"
#include "app/config/ConfigData.h"
#include "app/core/GameTools.h"
#include "app/core/MonoUpdateManager.h"
#include "app/paint/CopyBoard.h"
#include "app/resources/AssetBundleManager.h"
#include "app/screens/scripture/ProgressSteps.h"
#include "app/screens/scripture/TextPieces.h"
#include "app/ui/EventTriggerListener.h"
#include "app/ui/UIPanelManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Compares first, so a button already in the wanted state gets no SetActive call; a null button is
// skipped.
void SetShown(engine::Button* button, bool shown)
{
    if (button && button->Owner()->ActiveSelf() != shown)
        button->Owner()->SetActive(shown);
}

// OnUpdaten passes both times through here on its every run, while their strings change once a
// second at most, so the comparison spares the node needless SetText calls.
void SetTextIfChanged(engine::Text* text, const std::string& value)
{
    if (text && text->GetText() != value)
        text->SetText(value);
}

} // namespace

std::span<const ViewEntry> ConfucianPanel::Children() const
{
    // Static because the returned span only points at the table. The entries name members, not
    // objects, so one table serves any instance.
    static const ViewEntry table[] = {
        ViewEntry::Click("CloseBtn", &ConfucianPanel::OnHandleCloseBtn),
        ViewEntry::Click("SettingBtn", &ConfucianPanel::OnHandleSettingBtn),
        ViewEntry::Button("PlayBtn", &ConfucianPanel::playBtn, &ConfucianPanel::OnHandlePlayBtn),
        ViewEntry::Button("PauseBtn", &ConfucianPanel::pauseBtn, &ConfucianPanel::OnHandlePauseBtn),
        ViewEntry::Click("NextBtn", &ConfucianPanel::OnHandleNextBtn),
        ViewEntry::Click("PreBtn", &ConfucianPanel::OnHandlePreBtn),
        ViewEntry::Button("LoopBtn", &ConfucianPanel::loopBtn, &ConfucianPanel::OnHandleLoopBtn),
        ViewEntry::Button("LoopPlayBtn", &ConfucianPanel::loopPlayBtn, &ConfucianPanel::OnHandleLoopPlayBtn),
        ViewEntry::Click("BackBtn", &ConfucianPanel::OnHandleBackBtn),
        ViewEntry::Click("CopyBtn", &ConfucianPanel::OnHandleCopyBtn),
        ViewEntry::Child("ProgressBar", &ConfucianPanel::progressImage),
        ViewEntry::Child("SeekArea", &ConfucianPanel::seekObj),
        ViewEntry::Child("Name", &ConfucianPanel::confucianNameText),
        ViewEntry::Child("TotalTime", &ConfucianPanel::totalTimeText),
        ViewEntry::Child("FrameTime", &ConfucianPanel::frameTimeText),
        ViewEntry::Child("Title", &ConfucianPanel::titleText),
        ViewEntry::Child("Content", &ConfucianPanel::contentTrans),
        ViewEntry::Child("ContentText", &ConfucianPanel::contentTextTrans),
        ViewEntry::Child("ConfucianBG", &ConfucianPanel::confucianObj),
    };
    return table;
}

void ConfucianPanel::OnAwaken()
{
    if (!panelContainer)
        return;
    // If no scroll area stands above the text node, readerScroll stays empty: ClearText then skips
    // the scrolling and PieceInView finds nothing to copy.
    if (engine::UIRect* pieces = contentTextTrans.Get())
        readerScroll = pieces->Owner()->GetComponentInParent<engine::ScrollArea>();
    MonoUpdateManager::RegisterUpdate(Action(this, &ConfucianPanel::OnUpdaten));
    // A tap on the bar, or a drag along it, moves the recording there.
    if (engine::SceneObject* seek = seekObj.Get()) {
        EventTriggerListener* listener = EventTriggerListener::Get(seek);
        listener->OnEventPointerDown = EventTriggerListener::PointerEvent(this, &ConfucianPanel::OnSeek);
        listener->OnEventDrag = EventTriggerListener::PointerEvent(this, &ConfucianPanel::OnSeek);
    }
    // While playing, a frame when the bar or the time moves on.
    progressNeed = engine::ScopedFrameNeed([this] {
        // Paused, neither the bar nor the time moves by itself, so no frame is asked for.
        if (!IsPlaying)
            return engine::FrameNeed::None();
        AudioManager& audio = AudioManager::Instance();
        // The recording is still being fetched or has just stopped. Neither moment can be
        // predicted, so frames are asked for at once until OnUpdaten sees the change.
        if (audio.LastAudioID != confucianId || audio.ClipLength() <= 0 || !audio.IsAudioPlaying())
            return engine::FrameNeed::Now();
        return engine::FrameNeed::In(ProgressSteps::UntilNextChange(audio.PlayingTime(), audio.ClipLength(), ProgressBarSteps()));
    });
}

void ConfucianPanel::Init()
{
    // Comes first: it sets confucianLength, which ClampId needs, and creates the rows that the
    // selection then marks.
    BuildList();
    OnHandleBtnClick(1, 1);
    // Chooses scripture 1 without playing it, as a btnType other than 0 pauses. This also shows
    // the player view, which OnOpenPanel hides.
    SetLoopPlayBtn(true);
}

void ConfucianPanel::BuildList()
{
    engine::UIRect* content = contentTrans.Get();
    if (!content)
        return;
    // Old rows go first, so building the list again does not double it.
    GameTools::ClearAllChild(content->Owner());
    const auto& rows = ConfigData::Instance().ConfucianArr();
    // Counts null rows too, although they get no item below; valid ids run from 1 to this number.
    confucianLength = int(rows.size());
    itemArr.clear();
    TwoIntCallBack onRow(this, &ConfucianPanel::OnHandleBtnClick);
    for (const auto& row : rows) {
        if (!row)
            continue;
        engine::SceneObject* obj = GameTools::ResourceLoadRect(itemPath, content->Owner());
        if (!obj)
            continue;
        itemArr.push_back(std::make_unique<ConfucianItem>(obj, *row, onRow));
    }
}

void ConfucianPanel::OnOpenPanel()
{
    BasePanel::OnOpenPanel();
    // Hides only the view. IsPlaying and the channel stay as they are, so a recording under way
    // goes on behind the list.
    SetConfucianState(false);
}

// With 20 rows, 0 becomes 1 and 25 becomes 20. An empty table gives 0, which callers take as
// nothing to choose; it is tested first because std::clamp is undefined when the upper bound lies
// below the lower.
int ConfucianPanel::ClampId(int id) const { return confucianLength > 0 ? std::clamp(id, 1, confucianLength) : 0; }

void ConfucianPanel::OnHandleBtnClick(int id, int btnType)
{
    id = ClampId(id);
    const ConfucianConfig* config = id > 0 ? ConfigData::Instance().GetConfucian(id) : nullptr;
    if (!config)
        return; // nothing to choose (the lookup has said why)
    SetTextIfChanged(confucianNameText.Get(), config->name);
    SetTextIfChanged(titleText.Get(), config->name);
    // Must be set before the text request and PlayChosen, which both read it. From here on, late
    // answers for the previous scripture are dropped.
    confucianId = id;
    RefreshConfucianItemText();
    if (btnType != 0) {
        IsPlaying = false;
        AudioManager::Instance().Pause();
        // Ids start at 1, so -1 names no scripture and tells the rows that none is playing.
        RefreshAudioState(-1);
    } else {
        PlayChosen();
    }
    SetBtnState(btnType);
    SetConfucianState(true);
}

void ConfucianPanel::OnHandlePlayBtn()
{
    if (ClampId(confucianId) == 0)
        return;
    PlayChosen();
    SetBtnState(0);
}

void ConfucianPanel::PlayChosen()
{
    IsPlaying = true;
    // A paused recitation goes on where it stopped; another one starts.
    if (!AudioManager::Instance().ResumeAuditionMusic(confucianId))
        StartRecording();
    RefreshAudioState(confucianId);
}

void ConfucianPanel::OnRecordingFailed()
{
    // The same reset as a pause, without a call to the audio manager. Clearing IsPlaying also
    // stops progressNeed from asking for frames while it waits for a recording that will not come.
    IsPlaying = false;
    RefreshAudioState(-1);
    SetBtnState(1);
}

void ConfucianPanel::OnHandlePauseBtn()
{
    IsPlaying = false;
    AudioManager::Instance().Pause();
    RefreshAudioState(-1);
    SetBtnState(1);
}

void ConfucianPanel::StartRecording()
{
    // Restarting the song on the channel calls no callback, so the loop is set now too.
    engine::Handle<ConfucianPanel> self(this);
    // Copied now because confucianId may change before the fetch fails. The handle covers the
    // other case, a panel that is gone by then.
    const int id = confucianId;
    AudioManager::Instance().PlayAuditionMusic(confucianId, nullptr, CallBack(this, &ConfucianPanel::ApplyLoop), [self, id] {
        ConfucianPanel* panel = self.Get();
        if (panel && panel->confucianId == id)
            panel->OnRecordingFailed();
    });
    ApplyLoop();
}

void ConfucianPanel::ApplyLoop() { AudioManager::Instance().SetLoopState(looping); }

void ConfucianPanel::OnHandleNextBtn()
{
    // On scripture 20 of 20 this is min(21, 20) = 20, the current id, so nothing is restarted. An
    // empty table gives 0.
    const int id = ClampId(std::min(confucianId + 1, confucianLength));
    if (id == 0 || id == confucianId)
        return; // the last scripture stays
    confucianId = id;
    RefreshConfucian();
}

void ConfucianPanel::OnHandlePreBtn()
{
    // On scripture 1 this is max(0, 1) = 1, again the current id.
    const int id = ClampId(std::max(confucianId - 1, 1));
    if (id == 0 || id == confucianId)
        return; // the first scripture stays
    confucianId = id;
    RefreshConfucian();
}

// Unlike OnHandleBtnClick, this leaves IsPlaying and the play and pause buttons alone, so a step
// keeps the player in the mode it was in. The caller sets confucianId first.
void ConfucianPanel::RefreshConfucian()
{
    if (const ConfucianConfig* config = ConfigData::Instance().GetConfucian(confucianId)) {
        SetTextIfChanged(confucianNameText.Get(), config->name);
        SetTextIfChanged(titleText.Get(), config->name);
    }
    RefreshConfucianItemText();
    // Paused, the channel keeps the previous recording. Its id then differs from confucianId, so
    // OnUpdaten shows zero times until the new one is played.
    if (IsPlaying)
        StartRecording();
    RefreshAudioState(IsPlaying ? confucianId : -1);
}

void ConfucianPanel::OnHandleLoopPlayBtn()
{
    // Remembered here as well as on the channel, because ApplyLoop has to set it again for
    // recordings started later.
    looping = true;
    AudioManager::Instance().SetLoopState(true);
    SetLoopPlayBtn(false);
}

void ConfucianPanel::OnHandleLoopBtn()
{
    looping = false;
    AudioManager::Instance().SetLoopState(false);
    SetLoopPlayBtn(true);
}

void ConfucianPanel::OnHandleBackBtn() { SetConfucianState(false); }

void ConfucianPanel::OnHandleCopyBtn()
{
    std::string piece = PieceInView();
    if (piece.empty()) {
        engine::Log::Warning("the reader holds no text to copy");
        return;
    }
    CopyBoard::Open(piece);
}

// Compares world bounds: with a view from y 100 and 600 high the middle is 400, so a piece
// spanning 350 to 900 is returned. When the middle falls on no piece, as with a text shorter than
// half the view, the first piece that holds text is used.
std::string ConfucianPanel::PieceInView() const
{
    engine::UIRect* pieces = contentTextTrans.Get();
    engine::ScrollArea* scroll = readerScroll.Get();
    if (!pieces || !scroll || !scroll->Owner()->Rect())
        return {};
    engine::RectArea view = scroll->Owner()->Rect()->WorldBounds();
    const float middle = view.yMin + view.height / 2;
    std::string first;
    for (auto& child : pieces->Owner()->Children()) {
        // Inactive children are pieces of an earlier text that ClearText has switched off but that
        // may still hang in the tree.
        auto* text = child->ActiveSelf() ? child->GetComponent<engine::Text>() : nullptr;
        if (!text || !child->Rect())
            continue;
        if (first.empty())
            first = text->GetText();
        engine::RectArea bounds = child->Rect()->WorldBounds();
        if (middle >= bounds.yMin && middle <= bounds.yMin + bounds.height)
            return text->GetText();
    }
    return first;
}

void ConfucianPanel::OnHandleSettingBtn() { UIPanelManager::Instance().OpenPanel(PanelType::SettingPanel); }

void ConfucianPanel::OnHandleCloseBtn() { ClosePanel(); }

void ConfucianPanel::SetConfucianState(bool state)
{
    if (engine::SceneObject* player = confucianObj.Get())
        player->SetActive(state);
}

void ConfucianPanel::RefreshAudioState(int id)
{
    // All rows are told, not just the new one, since the row marked before has to learn of the
    // change too.
    for (auto& item : itemArr)
        item->RefreshBtnState(id);
}

// btnType names the state, not the button to show: 0 is playing and shows pause, 1 is paused and
// shows play.
void ConfucianPanel::SetBtnState(int btnType)
{
    SetShown(playBtn.Get(), btnType == 1);
    SetShown(pauseBtn.Get(), btnType == 0);
}

// The argument is the reverse of `looping`: true shows the button that switches the loop on.
void ConfucianPanel::SetLoopPlayBtn(bool state)
{
    SetShown(loopPlayBtn.Get(), state);
    SetShown(loopBtn.Get(), !state);
}

void ConfucianPanel::RefreshConfucianItemText()
{
    // Both callbacks compare this copy with the id chosen when they run, so quick steps through
    // the list cannot leave an older text in the reader.
    const int id = confucianId;
    const std::string url = engine::Paths::InstallDataPath() + "/Book/" + std::to_string(id) + ".txt";
    engine::Handle<ConfucianPanel> self(this);
    ObjectCallBack onText([self, id](const std::any& result) {
        ConfucianPanel* panel = self.Get();
        // The pointer form of any_cast gives null for a result of another type instead of
        // throwing.
        const std::string* text = std::any_cast<std::string>(&result);
        if (panel && text)
            panel->OnTextArrived(id, *text);
    });
    StringCallBack onFail([self, id](const std::string&) {
        if (ConfucianPanel* panel = self.Get())
            panel->OnTextFailed(id);
    });
    AssetBundleManager::Instance().DownLoadAsset(url, ObjectType::String, onText, nullptr, onFail);
}

void ConfucianPanel::OnTextArrived(int id, const std::string& text)
{
    if (id != confucianId)
        return; // another scripture was chosen since
    // The old text stays up until the new one is here, then goes before the first new piece is
    // added.
    ClearText();
    // A text of 1500 units makes at least three pieces. One of white space alone makes none and
    // leaves the reader empty.
    for (const std::string& piece : TextPieces::Cut(text, MaxText))
        AddTextPiece(piece);
}

void ConfucianPanel::OnTextFailed(int id)
{
    // A late failure of an earlier choice must not replace the text now shown.
    if (id != confucianId)
        return;
    engine::Log::Error("the scripture text cannot be read " + std::to_string(id));
    ClearText();
    AddTextPiece(UnreadableText);
}

void ConfucianPanel::ClearText()
{
    engine::UIRect* pieces = contentTextTrans.Get();
    if (!pieces)
        return;
    // Removal is delayed, so without this the old pieces would still take up room in the column
    // beside the new ones and could be picked by PieceInView.
    for (auto& child : pieces->Owner()->Children())
        child->SetActive(false);
    GameTools::ClearAllChild(pieces->Owner());
    if (engine::ScrollArea* scroll = readerScroll.Get())
        scroll->SetVerticalNormalizedPosition(1);
}

void ConfucianPanel::AddTextPiece(const std::string& piece)
{
    engine::UIRect* pieces = contentTextTrans.Get();
    // A missing container, template or Text component drops the piece without a message.
    engine::SceneObject* obj = pieces ? GameTools::ResourceLoadRect(itemTextPath, pieces->Owner()) : nullptr;
    engine::Text* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
    if (text)
        text->SetText(piece);
}

void ConfucianPanel::OnUpdaten()
{
    AudioManager& audio = AudioManager::Instance();
    // Times and progress belong to the chosen scripture's recording once it is
    // on the channel; before that (while it is fetched) they read zero.
    const bool known = audio.LastAudioID == confucianId && audio.ClipLength() > 0;
    const float length = known ? audio.ClipLength() : 0;
    const float position = known ? audio.PlayingTime() : 0;
    // Paused, the bar keeps its fill, including one just set by OnSeek. The end test below also
    // needs `known`: a recording still being fetched is not playing either and would otherwise be
    // taken for one that ended.
    if (IsPlaying) {
        if (engine::Image* progress = progressImage.Get())
            progress->SetFillAmount(ProgressSteps::Fill(position, length, ProgressBarSteps()));
        // A recording that played to its end without looping leaves the player paused.
        if (known && !looping && !audio.IsAudioPlaying())
            OnHandlePauseBtn();
    }
    SetTextIfChanged(frameTimeText.Get(), GetTimeStr(position));
    SetTextIfChanged(totalTimeText.Get(), GetTimeStr(length));
}

void ConfucianPanel::OnSeek(engine::PointerEventData& eventData)
{
    AudioManager& audio = AudioManager::Instance();
    engine::Image* progress = progressImage.Get();
    if (!progress || audio.LastAudioID != confucianId || audio.ClipLength() <= 0)
        return; // nothing of this scripture on the channel yet
    engine::Vector2 corners[4];
    // Corners 0 and 2 lie opposite each other, so their x values are the left and right ends of
    // the bar.
    progress->Owner()->Rect()->GetWorldCorners(corners);
    const float width = corners[2].x - corners[0].x;
    // A bar without width would make the division below meaningless.
    if (width <= 0)
        return;
    // On a bar from x 200 to 600, a press at 300 gives 0.25, or 30 s of a 120 s recording. A drag
    // past either end is held at 0 or 1, and the latter goes to 119.95 s.
    const float fraction = std::clamp((eventData.position.x - corners[0].x) / width, 0.0f, 1.0f);
    // Short of the very end, so a recording that does not loop is not ended by a seek.
    const float seconds = std::min(fraction * audio.ClipLength(), std::max(0.0f, audio.ClipLength() - 0.05f));
    audio.SetPlayingTime(seconds);
    // Set here because OnUpdaten leaves the bar alone while paused, and no frame is asked for
    // then.
    progress->SetFillAmount(ProgressSteps::Fill(seconds, audio.ClipLength(), ProgressBarSteps()));
    SetTextIfChanged(frameTimeText.Get(), GetTimeStr(seconds));
}

int ConfucianPanel::ProgressBarSteps() const
{
    const engine::Image* progress = progressImage.Get();
    const engine::UIRect* rect = progress ? progress->Owner()->Rect() : nullptr;
    // A width of 412.6 gives 413 steps. The result is at least 1, also without an image or rect,
    // so it can be divided by.
    return rect ? std::max(1, int(std::lround(rect->LocalRect().width))) : 1;
}

std::string ConfucianPanel::GetTimeStr(float seconds)
{
    // 3725.9 gives 01:02:05, and 90000, which is 25 hours, wraps to 01:00:00. Negative, infinite
    // and NaN values read as zero.
    const long total = std::isfinite(seconds) && seconds > 0 ? long(std::floor(seconds)) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", (total / 3600) % 24, (total / 60) % 60, total % 60);
    return text;
}
