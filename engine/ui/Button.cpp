/*
 * Turns pointer events into a pressed look and listener calls. Down darkens the owner's graphic
 * and sets the pressed flag, Up reverses both, and Click runs the listeners if the button is
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

void Button::Click()
{
    // Copy: a listener may replace the listeners (a screen rebinding its buttons).
    auto listeners = onClick_;
    for (auto& listener : listeners)
        if (listener)
            listener();
}

PointerEventMask Button::HandledPointerEvents() const
{
    return PointerEventMask(PointerEvent::Down) | PointerEventMask(PointerEvent::Up) | PointerEventMask(PointerEvent::Click);
}

// Alpha is left alone, so a fade running during a press is not disturbed. An owner without a
// graphic is simply not tinted.
void Button::Tint(float factor)
{
    if (auto* graphic = Owner()->GetComponent<Graphic>()) {
        Color c = graphic->GetColor();
        graphic->SetColor({c.r * factor, c.g * factor, c.b * factor, c.a});
    }
}

void Button::OnPointerEvent(PointerEvent event, PointerEventData&)
{
    switch (event) {
    case PointerEvent::Down:
        if (interactable_ && !pressed_) {
            pressed_ = true;
            Tint(0.8f);
        }
        break;
    case PointerEvent::Up:
        // Tests only the pressed flag, so a button disabled during a press still gets its colour
        // back: 0.5 goes to 0.4 and returns to 0.5.
        if (pressed_) {
            pressed_ = false;
            Tint(1.0f / 0.8f);
        }
        break;
    case PointerEvent::Click:
        if (interactable_)
            Click();
        break;
    default:
        break;
    }
}

} // namespace engine
