#pragma once
// A scrolling viewport. Its content (a rectangle, usually larger than the
// viewport) follows a pointer drag once the drag threshold is passed, moves
// with the mouse wheel and a touch-pad's scrolling, glides on after a release
// and slows down, and is held inside the viewport at both ends: clamped, or
// let past a little and eased back when elastic. It scrolls horizontally,
// vertically or both. Its position also reads as a normalised pair (x 0 left
// .. 1 right, y 0 bottom .. 1 top shown) that can be set. onValueChanged is
// told whenever the content moves, whatever moved it: at once for its own
// moves, at its next late update for anything else (a tween, a resize).
//
// The viewport (its own rectangle unless set) clips what it holds: it gets a
// clip area when it has none. Drags and the wheel reach the area through the
// graphics under the pointer, so a viewport usually carries an image (a clear
// one will do) to catch them between rows. Content narrower than the viewport
// sits at its top and left.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/time/FrameNeed.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class UIRect;

enum class ScrollAxes { Horizontal, Vertical, Both };
enum class ScrollMovement { Clamped, Elastic };

class ScrollArea : public Component {
public:
    using ValueChangedListener = std::function<void(Vector2 normalizedPosition)>;

    ScrollArea();
    ~ScrollArea() override;

    UIRect* Content() const { return content_.Get(); }
    void SetContent(UIRect* content);
    // The viewport's rectangle: the one set, else the area's own.
    UIRect* Viewport() const;
    void SetViewport(UIRect* viewport);

    ScrollAxes Axes() const { return axes_; }
    void SetAxes(ScrollAxes axes) { axes_ = axes; }
    ScrollMovement Movement() const { return movement_; }
    void SetMovement(ScrollMovement movement) { movement_ = movement; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Share of the glide's speed left after one second (0..1).
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Seconds an elastic overshoot takes to ease most of the way back.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    // Design units per wheel step.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    // The glide's speed, in the content parent's units per second.
    Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }
    // Every frame while dragged, gliding, or easing back from an overshoot.
    FrameNeed Need() const;

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedAxis(0, x); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedAxis(1, y); }
    // Moves the content to this anchored position along the axes it scrolls on
    // (no clamping until the frame ends).
    void SetContentPosition(Vector2 anchoredPosition);

    // onValueChanged: answers an id for RemoveValueChangedListener.
    int AddValueChangedListener(ValueChangedListener listener);
    void RemoveValueChangedListener(int id);

    void Awake() override;
    void LateUpdate() override;
    PointerEventMask HandledPointerEvents() const override;
    void OnPointerEvent(PointerEvent event, PointerEventData& data) override;

private:
    // Rectangles in the viewport's local space.
    struct Bounds {
        RectArea view;
        RectArea content;
    };
    bool CurrentBounds(Bounds& bounds) const;
    // How far the content, moved by `delta` (viewport space), must go to sit inside.
    Vector2 OffsetToFit(const Bounds& bounds, Vector2 delta) const;
    // A move in the viewport's space as a move of the content's anchored position, and back.
    Vector2 ViewToContent(Vector2 viewDelta) const;
    Vector2 ContentToView(Vector2 contentDelta) const;
    Vector2 AxisMask() const;
    void SetNormalizedAxis(int axis, float value);
    void EnsureClip();
    void OnBeginDrag(const PointerEventData& data);
    void OnDrag(const PointerEventData& data);
    void OnScroll(const PointerEventData& data);
    void Glide(float seconds);
    void NotifyIfMoved();
    void RememberState();

    Handle<UIRect> content_;
    Handle<UIRect> viewport_;
    ScrollAxes axes_ = ScrollAxes::Vertical;
    ScrollMovement movement_ = ScrollMovement::Elastic;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float elasticity_ = 0.1f;
    float scrollSensitivity_ = 40;

    bool dragging_ = false;
    Vector2 dragStartPointer_;   // viewport space
    Vector2 dragStartContent_;   // anchored position
    Vector2 velocity_;           // anchored units per second
    Vector2 previousPosition_;   // anchored position at the last frame's end

    // What the listeners were last told about.
    struct Seen {
        Vector2 position, contentSize, viewSize;
        bool operator==(const Seen&) const = default;
    };
    Seen seen_;
    bool seenValid_ = false;
    std::vector<std::pair<int, ValueChangedListener>> onValueChanged_;
    int nextListenerId_ = 1;
};

} // namespace engine
