#pragma once
// The main screen's way back from a clear: the ↺ buttons clear at once, and
// for UndoSeconds a strip offers 撤销, which gives back what was cleared. Two
// clears in a row are given back together; the strip's time starts again.
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/time/TimerHandle.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>

class ClearUndo {
public:
    static constexpr float UndoSeconds = 5.0f;   // unscaled
    static constexpr const char* DayClearedText = "今日功德已清零";
    static constexpr const char* TotalClearedText = "总功德已清零";
    static constexpr const char* BothClearedText = "功德已清零";

    // The strip, its text, and what to call once the counts are back.
    void Bind(engine::SceneObject* strip, engine::Text* text, std::function<void()> onRestored);
    // Counts a clear of `day` and `total` merit and shows the strip.
    void Offer(std::int64_t day, std::int64_t total);
    // 撤销: restores the counts and hides the strip.
    void Undo();
    bool Offered() const { return day_ > 0 || total_ > 0; }

private:
    void Hide();

    engine::Handle<engine::SceneObject> strip_;
    engine::Handle<engine::Text> text_;
    std::function<void()> onRestored_;
    engine::TimerHandle expiry_;
    std::int64_t day_ = 0;     // cleared and not yet given back
    std::int64_t total_ = 0;
    bool dayCleared_ = false;
    bool totalCleared_ = false;
};
