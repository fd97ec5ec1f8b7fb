/*
 * Checks the component that passes engine pointer events on to assignable callbacks. The fixture
 * builds a canvas with one image across it, and the tests attach a listener to that image through
 * Get. Most tests call the listener directly; the last one feeds screen positions to
 * PointerEvents, so finding the image under the pointer and recognising a drag take part too.
 * RecordAll fills two parallel lists, names and positions, in the order in which the hooks fire.
 */
#include "app/ui/EventTriggerListener.h"

#include "support/AppFixture.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::PointerEvent;
using engine::PointerEventData;

namespace {

class EventTriggerListenerTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        canvas = engine::Scene::Create("Canvas");
        canvas->AddComponent<engine::UIRect>();
        canvas->AddComponent<engine::Canvas>();
        mask = canvas->CreateChild("Mask");
        auto* rect = mask->AddComponent<engine::UIRect>();
        // Anchors in opposite corners and a zero size delta stretch the mask over the whole
        // canvas, so a press at the centre of the screen lands on it.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        mask->AddComponent<engine::Image>();
    }

    // Records every hook into `events` under its name.
    void RecordAll(EventTriggerListener* listener)
    {
        auto record = [this](const char* name) {
            // The hook is called after RecordAll has returned, so it captures the name by value;
            // the names are string literals, so the copied pointer stays valid.
            return EventTriggerListener::PointerEvent([this, name](PointerEventData& data) {
                events.push_back(name);
                positions.push_back(data.position);
            });
        };
        listener->OnEventPointerDown = record("down");
        listener->OnEventPointClick = record("click");
        listener->OnEventBeginDrag = record("begin");
        listener->OnEventDrag = record("drag");
        listener->OnEventEndDrag = record("end");
    }

    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* mask = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Vector2> positions;
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(EventTriggerListenerTest, GetAddsOneListenerAndAnswersItAgain)
{
    EventTriggerListener* first = EventTriggerListener::Get(mask);
    bool pressed = false;
    first->OnEventPointerDown = [&](PointerEventData&) { pressed = true; };
    EventTriggerListener* second = EventTriggerListener::Get(mask);
    EXPECT_EQ(first, second);
    size_t listeners = 0;
    // Each component adds 0 or 1 to the count, so a second listener added by the repeated Get
    // would make it 2.
    for (auto& component : mask->Components())
        listeners += dynamic_cast<EventTriggerListener*>(component.get()) != nullptr;
    EXPECT_EQ(listeners, 1u);
    PointerEventData data;
    second->OnPointerDown(data);
    EXPECT_TRUE(pressed); // the callback set through the first answer stays in place
}

TEST_F(EventTriggerListenerTest, EachEngineEventReachesItsHook)
{
    auto* listener = EventTriggerListener::Get(mask);
    // Compared as a whole, so the test fails both when one of the five events is missing and when
    // another event is added to the mask.
    EXPECT_EQ(listener->HandledPointerEvents(),
              engine::PointerEventMask(PointerEvent::Down) | engine::PointerEventMask(PointerEvent::Click)
                  | engine::PointerEventMask(PointerEvent::BeginDrag) | engine::PointerEventMask(PointerEvent::Drag)
                  | engine::PointerEventMask(PointerEvent::EndDrag));
    RecordAll(listener);
    const std::pair<PointerEvent, const char*> table[] = {
        {PointerEvent::Down, "down"},   {PointerEvent::Click, "click"}, {PointerEvent::BeginDrag, "begin"},
        {PointerEvent::Drag, "drag"},   {PointerEvent::EndDrag, "end"},
    };
    for (auto& [event, name] : table) {
        // Cleared in each round, so the comparison proves that this event fired its own hook once
        // and no other.
        events.clear();
        PointerEventData data;
        listener->OnPointerEvent(event, data);
        EXPECT_EQ(events, Events{name});
    }
    events.clear();
    PointerEventData data;
    // Up and Scroll are not in the handled mask, and no hook may run even when they are handed to
    // the listener directly.
    listener->OnPointerEvent(PointerEvent::Up, data);
    listener->OnPointerEvent(PointerEvent::Scroll, data);
    EXPECT_TRUE(events.empty());
}

TEST_F(EventTriggerListenerTest, EmptyHookDoesNothing)
{
    auto* listener = EventTriggerListener::Get(mask);
    int clicks = 0;
    listener->OnEventPointClick = [&](PointerEventData&) { ++clicks; };
    PointerEventData data;
    // These four hooks are still empty, so the calls must pass without effect; only OnPointerClick
    // below raises the count, from 0 to 1.
    listener->OnPointerDown(data);
    listener->OnBeginDrag(data);
    listener->OnDrag(data);
    listener->OnEndDrag(data);
    listener->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    // Assignment replaces the previous callback.
    listener->OnEventPointClick = EventTriggerListener::PointerEvent();
    // The hook now holds an empty callback, which is how a hook is cleared, so the count stays at
    // 1.
    listener->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventTriggerListenerTest, PressAndDragThroughThePointerEventSystem)
{
    RecordAll(EventTriggerListener::Get(mask));
    const engine::Vector2 centre{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};

    // Down and up at the same point, with no move between them, give a click and no drag events.
    engine::PointerEvents::PointerDown(centre);
    engine::PointerEvents::PointerUp(centre);
    EXPECT_EQ(events, (Events{"down", "click"}));
    // Stops the test here if the count is wrong, because the lines below index into the list.
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].x, centre.x);
    EXPECT_EQ(positions[0].y, centre.y);

    // Only the names are cleared; positions keeps the entries of the first press, and nothing
    // below reads it.
    events.clear();
    const engine::Vector2 moved{centre.x + 40, centre.y};
    engine::PointerEvents::PointerDown(centre);
    // This single move of 40 to the right yields both "begin" and "drag". On release the click
    // comes before the end of the drag.
    engine::PointerEvents::PointerMove(moved);
    engine::PointerEvents::PointerUp(moved);
    // The listener drags the object it was pressed on, so the click still counts.
    EXPECT_EQ(events, (Events{"down", "begin", "drag", "click", "end"}));
}
