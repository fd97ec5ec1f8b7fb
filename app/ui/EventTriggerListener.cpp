/*
 * Passes five kinds of pointer event on to callbacks that other code assigns. HandledPointerEvents
 * names the kinds, OnPointerEvent picks the method for the one that arrived, and that method calls
 * its callback with the same event data.
 */
#include "app/ui/EventTriggerListener.h"

#include "engine/core/SceneObject.h"

#include <cassert>

// The object must not be null, which the assert tests in debug builds only. Repeated calls give
// the same listener, so a callback assigned through one result replaces that assigned through
// another.
EventTriggerListener* EventTriggerListener::Get(engine::SceneObject* go)
{
    assert(go && "a listener needs a scene object");
    if (auto* listener = go->GetComponent<EventTriggerListener>())
        return listener;
    return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnBeginDrag(engine::PointerEventData& eventData) { OnEventBeginDrag(eventData); }
void EventTriggerListener::OnDrag(engine::PointerEventData& eventData) { OnEventDrag(eventData); }
void EventTriggerListener::OnEndDrag(engine::PointerEventData& eventData) { OnEventEndDrag(eventData); }
void EventTriggerListener::OnPointerDown(engine::PointerEventData& eventData) { OnEventPointerDown(eventData); }
void EventTriggerListener::OnPointerClick(engine::PointerEventData& eventData) { OnEventPointClick(eventData); }

engine::PointerEventMask EventTriggerListener::HandledPointerEvents() const
{
    auto bit = [](engine::PointerEvent event) { return static_cast<engine::PointerEventMask>(event); };
    // These are the same five events that OnPointerEvent switches on; handling a further one means
    // extending both.
    return bit(engine::PointerEvent::Down) | bit(engine::PointerEvent::Click) | bit(engine::PointerEvent::BeginDrag)
         | bit(engine::PointerEvent::Drag) | bit(engine::PointerEvent::EndDrag);
}

void EventTriggerListener::OnPointerEvent(engine::PointerEvent event, engine::PointerEventData& eventData)
{
    switch (event) {
    case engine::PointerEvent::Down: OnPointerDown(eventData); break;
    case engine::PointerEvent::Click: OnPointerClick(eventData); break;
    case engine::PointerEvent::BeginDrag: OnBeginDrag(eventData); break;
    case engine::PointerEvent::Drag: OnDrag(eventData); break;
    case engine::PointerEvent::EndDrag: OnEndDrag(eventData); break;
    default: break;
    }
}
