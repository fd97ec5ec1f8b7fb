#pragma once
// Turns the engine's pointer events on one scene object (press, click, drag
// start, drag, drag end) into callbacks that code assigns; the main screen
// catches presses on its tap surface this way.
#include "app/core/CallBack.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class EventTriggerListener : public engine::Component {
public:
    using PointerEvent = MulticastCallBack<EventTriggerListener, engine::PointerEventData&>;

    // The object's listener, added first when it has none.
    static EventTriggerListener* Get(engine::SceneObject* go);

    // Assigning replaces the previous callback; an empty one does nothing.
    PointerEvent OnEventDrag;
    PointerEvent OnEventBeginDrag;
    PointerEvent OnEventEndDrag;
    PointerEvent OnEventPointerDown;
    PointerEvent OnEventPointClick;

    void OnBeginDrag(engine::PointerEventData& eventData);
    void OnDrag(engine::PointerEventData& eventData);
    void OnEndDrag(engine::PointerEventData& eventData);
    void OnPointerDown(engine::PointerEventData& eventData);
    void OnPointerClick(engine::PointerEventData& eventData);

    engine::PointerEventMask HandledPointerEvents() const override;
    void OnPointerEvent(engine::PointerEvent event, engine::PointerEventData& eventData) override;
};
