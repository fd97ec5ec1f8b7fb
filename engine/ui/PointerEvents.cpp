/*
 * Turns raw pointer input into events for scene objects, keeping one gesture at a time in a shared
 * state. PointerDown finds the targets from the hit graphic, PointerMove may turn the press into a
 * drag, and PointerUp ends it; moves and releases without a press are ignored. Targets are held as
 * handles and looked up again before each send, because handlers can change the scene between
 * events. Scroll stands apart and leaves the gesture alone.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/core/SceneObject.h"
#include "engine/core/StateResets.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace engine {
namespace {

struct PointerState {
    bool down = false;
    PointerEventData data;
    Handle<SceneObject> pressTarget;   // receives Up (and Click)
    // Cleared when another object takes the drag, which is what cancels the click.
    Handle<SceneObject> clickTarget;
    // Stays empty until the pointer has moved far enough and a drag handler was found.
    Handle<SceneObject> dragTarget;
};

PointerState& State()
{
    static PointerState state;
    static KeptReset reset;
    reset.Keep([] { PointerEvents::Reset(); });
    return state;
}

// The first object from `start` upwards with a component that wants `event`.
SceneObject* HandlerFor(SceneObject* start, PointerEvent event)
{
    // The search includes the start object itself, and a null start gives null. Disabled
    // components are passed over, so the event can go on to a parent.
    for (SceneObject* node = start; node; node = node->Parent())
        for (auto& component : node->Components())
            if (component->IsActiveAndEnabled() && (component->HandledPointerEvents() & PointerEventMask(event)))
                return node;
    return nullptr;
}

void Send(SceneObject* target, PointerEvent event, PointerEventData& data)
{
    if (!target)
        return;
    Handle<SceneObject> alive(target);
    // Copy the list: a handler may add components.
    std::vector<Handle<Component>> components;
    for (auto& component : target->Components())
        components.emplace_back(component.get());
    // Each handler may destroy the target or disable a later component, so both are checked again
    // before every call.
    for (auto& handle : components) {
        Component* component = handle.Get();
        if (alive && component && component->IsActiveAndEnabled() && (component->HandledPointerEvents() & PointerEventMask(event)))
            component->OnPointerEvent(event, data);
    }
}

SceneObject* HitObject(Vector2 position)
{
    Graphic* graphic = PointerEvents::HitTest(position);
    return graphic ? graphic->Owner() : nullptr;
}

} // namespace

Graphic* PointerEvents::HitTest(Vector2 position)
{
    Graphic* top = nullptr;
    CanvasWalk::ForEachGraphic([&](Graphic& graphic, const ScreenClip& clip) {
        // What a clip area hides cannot be hit either.
        if (graphic.RaycastTarget() && (!clip || clip->Contains(position)) && graphic.HitTest(position))
            top = &graphic; // later in draw order is on top
    });
    return top;
}

void PointerEvents::PointerDown(Vector2 position, int button)
{
    auto& state = State();
    // Replacing the whole state drops whatever an earlier press left behind, without sending it Up
    // or EndDrag.
    state = PointerState{};
    state.down = true;
    state.data = PointerEventData{};
    state.data.position = state.data.pressPosition = position;
    state.data.button = button;
    SceneObject* hit = HitObject(position);
    // Kept for the whole gesture: drag handlers are later searched from this object, even if the
    // pointer has left it.
    state.data.hit = hit;
    SceneObject* pressTarget = HandlerFor(hit, PointerEvent::Down);
    state.pressTarget = pressTarget;
    state.clickTarget = HandlerFor(hit, PointerEvent::Click);
    // Down and Click may be handled by different objects; the click handler stands in when nobody
    // wants Down.
    state.data.pressed = pressTarget ? pressTarget : state.clickTarget.Get();
    Send(pressTarget, PointerEvent::Down, state.data);
}

void PointerEvents::PointerMove(Vector2 position)
{
    auto& state = State();
    if (!state.down)
        return;
    // The delta must be taken before the stored position is overwritten.
    state.data.delta = position - state.data.position;
    state.data.position = position;
    if (!state.data.dragging) {
        Vector2 moved = position - state.data.pressPosition;
        // Distance is measured from the press point, so slow movement adds up: 6 across and 8 up
        // is exactly 10 and starts the drag.
        if (std::sqrt(moved.x * moved.x + moved.y * moved.y) < DragThreshold)
            return;
        SceneObject* dragTarget = HandlerFor(state.data.hit.Get(), PointerEvent::BeginDrag);
        // A BeginDrag handler anywhere up the chain wins over a nearer object that wants only
        // Drag.
        if (!dragTarget)
            dragTarget = HandlerFor(state.data.hit.Get(), PointerEvent::Drag);
        if (!dragTarget)
            return;
        state.data.dragging = true;
        state.dragTarget = dragTarget;
        // A drag elsewhere takes the pointer away from the pressed object.
        if (dragTarget != state.clickTarget.Get())
            state.clickTarget = nullptr;
        Send(dragTarget, PointerEvent::BeginDrag, state.data);
    }
    // The move that starts a drag also reaches this line, so BeginDrag is followed at once by a
    // first Drag.
    Send(state.dragTarget.Get(), PointerEvent::Drag, state.data);
}

// The button argument is ignored; the events carry the button stored at the press.
void PointerEvents::PointerUp(Vector2 position, int)
{
    auto& state = State();
    if (!state.down)
        return;
    // Cleared before any handler runs, so a nested move or release returns early.
    state.down = false;
    state.data.delta = position - state.data.position;
    state.data.position = position;
    Send(state.pressTarget.Get(), PointerEvent::Up, state.data);
    // Click handlers are compared, not graphics: pressing a label and releasing on its parent's
    // background still clicks if both lead to the same object. The hit test runs after Up was
    // sent, so it sees what that handler changed.
    SceneObject* releasedOver = HandlerFor(HitObject(position), PointerEvent::Click);
    if (state.clickTarget && releasedOver == state.clickTarget.Get())
        Send(state.clickTarget.Get(), PointerEvent::Click, state.data);
    // EndDrag comes last, after Up and a possible Click.
    if (state.data.dragging)
        Send(state.dragTarget.Get(), PointerEvent::EndDrag, state.data);
    state.pressTarget = nullptr;
    state.clickTarget = nullptr;
    state.dragTarget = nullptr;
}

void PointerEvents::Scroll(Vector2 position, Vector2 delta)
{
    // Local data, so scrolling during a press does not disturb its position or targets.
    PointerEventData data;
    data.position = position;
    data.scrollDelta = delta;
    SceneObject* hit = HitObject(position);
    data.hit = hit;
    Send(HandlerFor(hit, PointerEvent::Scroll), PointerEvent::Scroll, data);
}

// Forgets a press in progress without telling its targets.
void PointerEvents::Reset() { State() = PointerState{}; }

} // namespace engine
