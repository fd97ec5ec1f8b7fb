/*
 * Scrolls by moving the content's anchored position; a drag, the wheel, a normalised position and
 * the per-frame glide all end in SetContentPosition. Limits are worked out in the viewport's local
 * space: CurrentBounds brings both rectangles there, OffsetToFit answers the correction, and
 * ViewToContent turns it into an anchored move. velocity_ passes from the drag to Glide, which
 * LateUpdate runs while no drag is on. NotifyIfMoved compares with the snapshot in seen_, so one
 * check serves the area's own moves and those made elsewhere.
 */
#include "engine/widgets/ScrollArea.h"

#include "engine/core/SceneObject.h"
#include "engine/time/BusyComponents.h"
#include "engine/time/Time.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float Epsilon = 1e-3f;

// Leaves the matrix's translation out, because it converts moves, not points.
Vector2 Linear(const Affine2D& m, Vector2 v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const RectArea& r, int axis) { return axis == 0 ? r.xMin : r.yMin; }
float Max(const RectArea& r, int axis) { return axis == 0 ? r.XMax() : r.YMax(); }
float Length(const RectArea& r, int axis) { return axis == 0 ? r.width : r.height; }

// How much of an overshoot shows while the pointer pulls past an end: about
// half of it at first, never more than a quarter of the viewport.
float Damped(float overshoot, float viewLength)
{
    if (viewLength <= 0)
        return 0;
    // Keeps the sign of the overshoot. In a 400 unit viewport a pull of 100 shows 100 * 400 /
    // 1200, about 33, and however long the pull, it stays below 100.
    return overshoot * viewLength / (2 * viewLength + 4 * std::fabs(overshoot));
}

} // namespace

void ScrollArea::SetContent(UIRect* content)
{
    content_ = content;
    // Drops the old content's snapshot, so that swapping the content is not reported as a move.
    seenValid_ = false;
    if (content)
        previousPosition_ = content->AnchoredPosition();
    RememberState();
}

void ScrollArea::RememberState()
{
    UIRect* content = content_.Get();
    UIRect* viewport = Viewport();
    if (!content || !viewport)
        return;
    seen_ = {content->AnchoredPosition(), content->Size(), viewport->Size()};
    seenValid_ = true;
}

UIRect* ScrollArea::Viewport() const
{
    if (UIRect* viewport = viewport_.Get())
        return viewport;
    return Owner() ? Owner()->Rect() : nullptr;
}

void ScrollArea::SetViewport(UIRect* viewport)
{
    viewport_ = viewport;
    EnsureClip();
}

ScrollArea::ScrollArea() { BusyComponents<ScrollArea>::Join(this); }
ScrollArea::~ScrollArea() { BusyComponents<ScrollArea>::Leave(this); }

FrameNeed ScrollArea::Need() const
{
    if (dragging_ || velocity_.x != 0 || velocity_.y != 0)
        return FrameNeed::Now();
    Bounds bounds;
    if (movement_ != ScrollMovement::Elastic || !CurrentBounds(bounds))
        return FrameNeed::None();
    // Rounding leaves an overshoot of a few thousandths that no one sees.
    Vector2 out = OffsetToFit(bounds, {});
    return std::fabs(out.x) > 0.01f || std::fabs(out.y) > 0.01f ? FrameNeed::Now() : FrameNeed::None();
}

void ScrollArea::Awake()
{
    EnsureClip();
    if (!seenValid_)
        RememberState();
}

void ScrollArea::EnsureClip()
{
    UIRect* viewport = Viewport();
    if (viewport && !viewport->Owner()->GetComponent<ClipArea>())
        viewport->Owner()->AddComponent<ClipArea>();
}

Vector2 ScrollArea::AxisMask() const
{
    return {axes_ == ScrollAxes::Vertical ? 0.0f : 1.0f, axes_ == ScrollAxes::Horizontal ? 0.0f : 1.0f};
}

bool ScrollArea::CurrentBounds(Bounds& bounds) const
{
    UIRect* viewport = Viewport();
    UIRect* content = content_.Get();
    if (!viewport || !content)
        return false;
    bounds.view = viewport->LocalRect();
    Vector2 corners[4];
    // Going through world space takes in any scale or rotation between the two; the bounding box
    // of the converted corners then stands for the content.
    content->GetWorldCorners(corners);
    for (Vector2& corner : corners)
        corner = viewport->WorldToLocal(corner);
    bounds.content = RectArea::Bounding(corners, 4);
    return true;
}

Vector2 ScrollArea::OffsetToFit(const Bounds& bounds, Vector2 delta) const
{
    Vector2 offset;
    Vector2 mask = AxisMask();
    for (int axis = 0; axis < 2; ++axis) {
        if (Along(mask, axis) == 0)
            continue;
        float contentMin = Min(bounds.content, axis) + Along(delta, axis);
        float contentMax = Max(bounds.content, axis) + Along(delta, axis);
        float viewMin = Min(bounds.view, axis), viewMax = Max(bounds.view, axis);
        float shift = 0;
        // Short content is handled first because it can miss both ends at once, and is pinned to
        // one edge instead. Longer content moves only when a gap shows: with a view of -200..200
        // and content of -500..150, the shift is 50.
        if (Length(bounds.content, axis) <= Length(bounds.view, axis) + Epsilon)
            shift = axis == 0 ? viewMin - contentMin : viewMax - contentMax;   // short content: top, left
        else if (contentMin > viewMin)
            shift = viewMin - contentMin;
        else if (contentMax < viewMax)
            shift = viewMax - contentMax;
        Along(offset, axis) = std::fabs(shift) < Epsilon ? 0 : shift;
    }
    return offset;
}

Vector2 ScrollArea::ViewToContent(Vector2 viewDelta) const
{
    UIRect* viewport = Viewport();
    UIRect* content = content_.Get();
    if (!viewport || !content)
        return viewDelta;
    // The anchored position is counted in the content parent's space, so the move goes from the
    // viewport to world space and from there into that parent.
    Vector2 world = Linear(viewport->Owner()->WorldMatrix(), viewDelta);
    SceneObject* parent = content->Owner()->Parent();
    return parent ? Linear(parent->WorldMatrix().Inverse(), world) : world;
}

Vector2 ScrollArea::ContentToView(Vector2 contentDelta) const
{
    UIRect* viewport = Viewport();
    UIRect* content = content_.Get();
    if (!viewport || !content)
        return contentDelta;
    SceneObject* parent = content->Owner()->Parent();
    Vector2 world = parent ? Linear(parent->WorldMatrix(), contentDelta) : contentDelta;
    return Linear(viewport->Owner()->WorldMatrix().Inverse(), world);
}

Vector2 ScrollArea::NormalizedPosition() const
{
    Bounds bounds;
    if (!CurrentBounds(bounds))
        return {0, 1};
    Vector2 position{0, 1};
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Length(bounds.content, axis) - Length(bounds.view, axis);
        // With a view of -200..200 and content 700 long, 300 is hidden; a content minimum of -350
        // gives 150 / 300 = 0.5. An elastic overshoot reads below 0 or above 1. An axis with
        // nothing hidden keeps its default, left or top.
        if (hidden > Epsilon)
            Along(position, axis) = (Min(bounds.view, axis) - Min(bounds.content, axis)) / hidden;
    }
    return position;
}

void ScrollArea::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollArea::SetNormalizedAxis(int axis, float value)
{
    Bounds bounds;
    UIRect* content = content_.Get();
    if (!CurrentBounds(bounds) || !content)
        return;
    float hidden = Length(bounds.content, axis) - Length(bounds.view, axis);
    if (hidden <= Epsilon)
        return;
    Vector2 delta;
    // NormalizedPosition solved for the content's minimum: 0.5 with 300 hidden and a view minimum
    // of -200 puts it at -350. The value is not clamped.
    Along(delta, axis) = Min(bounds.view, axis) - value * hidden - Min(bounds.content, axis);
    Along(velocity_, axis) = 0;
    SetContentPosition(content->AnchoredPosition() + ViewToContent(delta));
}

void ScrollArea::SetContentPosition(Vector2 anchoredPosition)
{
    UIRect* content = content_.Get();
    if (!content)
        return;
    // An axis it does not scroll on stays where it is.
    Vector2 now = content->AnchoredPosition();
    if (axes_ == ScrollAxes::Vertical)
        anchoredPosition.x = now.x;
    else if (axes_ == ScrollAxes::Horizontal)
        anchoredPosition.y = now.y;
    if (now == anchoredPosition)
        return;
    // The snapshot must be taken before the move; otherwise NotifyIfMoved would take the new place
    // for the starting one and tell no one.
    if (!seenValid_)
        RememberState();
    content->SetAnchoredPosition(anchoredPosition);
    NotifyIfMoved();
}

int ScrollArea::AddValueChangedListener(ValueChangedListener listener)
{
    int id = nextListenerId_++;
    onValueChanged_.emplace_back(id, std::move(listener));
    return id;
}

void ScrollArea::RemoveValueChangedListener(int id)
{
    std::erase_if(onValueChanged_, [id](const auto& entry) { return entry.first == id; });
}

void ScrollArea::NotifyIfMoved()
{
    UIRect* content = content_.Get();
    UIRect* viewport = Viewport();
    if (!content || !viewport)
        return;
    Seen now{content->AnchoredPosition(), content->Size(), viewport->Size()};
    if (!seenValid_) {
        RememberState(); // where it started is no move
        return;
    }
    if (now == seen_)
        return;
    seen_ = now;
    // A listener may destroy this area, so the handle is asked before each call and before members
    // are touched again.
    Handle<ScrollArea> alive(this);
    Vector2 position = NormalizedPosition();
    // Copy: a listener may add or remove listeners.
    auto listeners = onValueChanged_;
    for (auto& [id, listener] : listeners)
        if (alive && listener)
            listener(position);
    if (!alive || !content_)
        return;
    // What the listeners changed themselves (a recycling list lengthening the content) is no new move.
    RememberState();
}

PointerEventMask ScrollArea::HandledPointerEvents() const
{
    return PointerEventMask(PointerEvent::BeginDrag) | PointerEventMask(PointerEvent::Drag) |
           PointerEventMask(PointerEvent::EndDrag) | PointerEventMask(PointerEvent::Scroll);
}

void ScrollArea::OnPointerEvent(PointerEvent event, PointerEventData& data)
{
    switch (event) {
    case PointerEvent::BeginDrag: OnBeginDrag(data); break;
    case PointerEvent::Drag: OnDrag(data); break;
    // velocity_ is left as the drag built it, and the next LateUpdate glides on from there.
    case PointerEvent::EndDrag: dragging_ = false; break;
    case PointerEvent::Scroll: OnScroll(data); break;
    default: break;
    }
}

void ScrollArea::OnBeginDrag(const PointerEventData& data)
{
    UIRect* content = content_.Get();
    UIRect* viewport = Viewport();
    if (data.button != 0 || !content || !viewport)
        return;
    dragging_ = true;
    velocity_ = {};
    // From where the press was, so the content stays under the finger.
    dragStartPointer_ = viewport->WorldToLocal(data.pressPosition);
    dragStartContent_ = content->AnchoredPosition();
    previousPosition_ = dragStartContent_;
}

void ScrollArea::OnDrag(const PointerEventData& data)
{
    UIRect* content = content_.Get();
    UIRect* viewport = Viewport();
    Bounds bounds;
    if (!dragging_ || !content || !viewport || !CurrentBounds(bounds))
        return;
    // The target is counted from the drag's start, not from the last event, so damping does not
    // pile up from one event to the next. The bounds are current ones, hence the difference to the
    // present position below. A target 100 past the end of a 400 unit viewport gives an offset of
    // -100, which damping cuts to about -67, so 33 shows.
    Vector2 pulled = (viewport->WorldToLocal(data.position) - dragStartPointer_) * AxisMask();
    Vector2 target = dragStartContent_ + ViewToContent(pulled);
    Vector2 offset = OffsetToFit(bounds, ContentToView(target - content->AnchoredPosition()));
    if (movement_ == ScrollMovement::Elastic) {
        // Past an end only part of the pull shows.
        for (int axis = 0; axis < 2; ++axis)
            Along(offset, axis) -= Damped(Along(offset, axis), Length(bounds.view, axis));
    }
    SetContentPosition(target + ViewToContent(offset));
}

void ScrollArea::OnScroll(const PointerEventData& data)
{
    UIRect* content = content_.Get();
    Bounds bounds;
    if (!content || !CurrentBounds(bounds))
        return;
    // The view moves the way the wheel says (y > 0: up); a one-axis area
    // takes the other axis's turn too (a sideways swipe, a plain wheel).
    Vector2 turn = data.scrollDelta;
    if (axes_ == ScrollAxes::Vertical && std::fabs(turn.x) > std::fabs(turn.y))
        turn = {0, -turn.x};
    else if (axes_ == ScrollAxes::Horizontal && std::fabs(turn.y) > std::fabs(turn.x))
        turn = {-turn.y, 0};
    // The content moves against the view: a turn of 1 upwards at sensitivity 40 moves it 40 down,
    // showing what lies above.
    Vector2 viewDelta = turn * (-scrollSensitivity_) * AxisMask();
    // The wheel stops at the ends even when the movement is elastic.
    viewDelta = viewDelta + OffsetToFit(bounds, viewDelta);
    velocity_ = {};
    SetContentPosition(content->AnchoredPosition() + ViewToContent(viewDelta));
}

void ScrollArea::Glide(float seconds)
{
    UIRect* content = content_.Get();
    Bounds bounds;
    if (!content || !CurrentBounds(bounds))
        return;
    Vector2 offset = OffsetToFit(bounds, {});
    // The bounds are in viewport space, so the speed is brought there for the sums and turned back
    // before it is stored.
    Vector2 speed = ContentToView(velocity_);
    Vector2 move;
    Vector2 mask = AxisMask();
    for (int axis = 0; axis < 2; ++axis) {
        float& v = Along(speed, axis);
        float out = Along(offset, axis);
        if (Along(mask, axis) == 0) {
            v = 0;
        } else if (movement_ == ScrollMovement::Elastic && out != 0) {
            // Ease back: about 95 % of the way in `elasticity` seconds.
            float eased = elasticity_ > 0 ? out * (1 - std::exp(-3 * seconds / elasticity_)) : out;
            // The last half unit is taken in one step, because the exponential alone would only
            // creep towards the end.
            Along(move, axis) = std::fabs(out - eased) < 0.5f ? out : eased;
            v = 0;
        } else if (inertia_ && v != 0) {
            // The power makes the slowing independent of the frame rate: at a rate of 0.135, a
            // speed of 1000 falls to about 367 after half a second, in one step or in many.
            v *= std::pow(std::clamp(decelerationRate_, 0.0f, 1.0f), seconds);
            // Below one unit per second the glide ends, which lets Need() stop asking for frames.
            if (std::fabs(v) < 1)
                v = 0;
            Along(move, axis) = v * seconds;
        } else {
            v = 0;
        }
    }
    if (movement_ == ScrollMovement::Clamped) {
        // Corrects the move itself: with the content's top at 210, the view's at 200 and a move of
        // -30, the fit is 20 and the move becomes -10.
        Vector2 fit = OffsetToFit(bounds, move);
        for (int axis = 0; axis < 2; ++axis)
            if (Along(fit, axis) != 0) {
                Along(move, axis) += Along(fit, axis);
                Along(speed, axis) = 0;   // stopped by the end
            }
    }
    // Stored before the content moves, because listeners run inside that call and may stop or
    // change the velocity themselves.
    velocity_ = ViewToContent(speed);
    if (move.x != 0 || move.y != 0)
        SetContentPosition(content->AnchoredPosition() + ViewToContent(move));
}

void ScrollArea::LateUpdate()
{
    UIRect* content = content_.Get();
    if (!content)
        return;
    float seconds = Time::UnscaledDeltaTime();
    if (seconds > 0) {
        if (dragging_) {
            if (inertia_) {
                // The speed the pointer gave the content, smoothed over a few frames.
                Vector2 now = (content->AnchoredPosition() - previousPosition_) * (1 / seconds);
                // The newest speed weighs ten times the frame time: a sixth at 60 frames a second,
                // and all of it from a tenth of a second up. While the pointer rests, the speed
                // fades towards zero, so a release after a pause hardly glides.
                velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, seconds * 10);
            }
        } else {
            Glide(seconds);
        }
    }
    // Asked again, since listeners called during the glide may have destroyed or replaced the
    // content.
    if (content_)
        previousPosition_ = content_->AnchoredPosition();
    // Picks up moves and resizes made by others since the last check; the glide's own move has
    // already been told.
    NotifyIfMoved();
}

} // namespace engine
