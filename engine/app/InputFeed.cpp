/*
 * Offers each pointer event to the overlay and stops there if the overlay takes it. Otherwise the
 * polled input is updated before the UI's pointer events go out, and the mouse is moved before its
 * button or wheel changes, so the state already holds the event's position.
 */
#include "engine/app/InputFeed.h"

#include "engine/gui/ImmediateGui.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

void InputFeed::PointerDown(Vector2 position, int button)
{
    if (ImmediateGui::PointerDown(position, button))
        return;
    Input::MoveMouse(position);
    Input::PressMouseButton(button);
    // The UI hears of button 0 alone; other buttons show only in the polled input.
    if (button == 0)
        PointerEvents::PointerDown(position, button);
}

void InputFeed::PointerMove(Vector2 position)
{
    if (ImmediateGui::PointerMove(position))
        return;
    Input::MoveMouse(position);
    PointerEvents::PointerMove(position);
}

void InputFeed::PointerUp(Vector2 position, int button)
{
    if (ImmediateGui::PointerUp(position, button))
        return;
    Input::MoveMouse(position);
    Input::ReleaseMouseButton(button);
    if (button == 0)
        PointerEvents::PointerUp(position, button);
}

void InputFeed::Wheel(Vector2 position, Vector2 steps)
{
    if (ImmediateGui::Wheel(position, steps))
        return;
    Input::MoveMouse(position);
    Input::ScrollMouse(steps);
    PointerEvents::Scroll(position, steps);
}

void InputFeed::KeyDown(Key key, char letter)
{
    if (ImmediateGui::WantsKeyboard())
        return;
    Input::PressKey(key, letter);
}

} // namespace engine
