#pragma once
// A clickable element: a press marks it pressed (darkening its graphic), the
// click fires on release over it while it is interactable.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace engine {

class Button : public Component {
public:
    using ClickListener = std::function<void()>;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsPressed() const { return pressed_; }

    // onClick: listeners run in the order they were added.
    void AddClickListener(ClickListener listener) { onClick_.push_back(std::move(listener)); }
    void RemoveAllClickListeners() { onClick_.clear(); }
    void Click();

    PointerEventMask HandledPointerEvents() const override;
    void OnPointerEvent(PointerEvent event, PointerEventData& data) override;

private:
    void Tint(float factor);
    bool interactable_ = true;
    bool pressed_ = false;
    std::vector<ClickListener> onClick_;
};

} // namespace engine
