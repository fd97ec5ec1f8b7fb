/*
 * Adds up what successive clears took, shows the strip and gives the sums back on request. Offer,
 * Undo and the expiry timer share the pending counts, and both ways out end in Hide, which zeroes
 * them.
 */
#include "app/screens/main/ClearUndo.h"

#include "app/data/UserDataManager.h"
#include "engine/time/Timers.h"

void ClearUndo::Bind(engine::SceneObject* strip, engine::Text* text, std::function<void()> onRestored)
{
    strip_ = engine::Handle<engine::SceneObject>(strip);
    text_ = engine::Handle<engine::Text>(text);
    onRestored_ = std::move(onRestored);
}

void ClearUndo::Offer(std::int64_t day, std::int64_t total)
{
    day_ += day;
    total_ += total;
    dayCleared_ |= day > 0;
    totalCleared_ |= total > 0;
    if (!Offered())
        return; // nothing was taken: nothing to give back
    if (engine::Text* text = text_.Get())
        text->SetText(dayCleared_ && totalCleared_ ? BothClearedText : dayCleared_ ? DayClearedText : TotalClearedText);
    if (engine::SceneObject* strip = strip_.Get())
        strip->SetActive(true);
    // Without this the first clear's timer would hide the strip early: clears at 0 s and 3 s must
    // expire at 8 s, not 5 s.
    expiry_.Cancel();
    // Owned by the strip: the timer goes with the screen.
    expiry_ = engine::Timers::Register(UndoSeconds, [this] { Hide(); }, engine::TimerRepeat::Once,
                                       engine::TimeBase::Unscaled, {}, strip_.Get());
}

void ClearUndo::Undo()
{
    // Must come before Hide, which zeroes the very counts being restored.
    if (Offered())
        UserDataManager::Instance().RestoreCleared(day_, total_);
    Hide();
    if (onRestored_)
        onRestored_();
}

void ClearUndo::Hide()
{
    expiry_.Cancel();
    day_ = total_ = 0;
    dayCleared_ = totalCleared_ = false;
    if (engine::SceneObject* strip = strip_.Get())
        strip->SetActive(false);
}
