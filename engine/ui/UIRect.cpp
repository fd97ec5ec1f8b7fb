/*
 * Works a UI rectangle out on demand from its parent's size and pivot, its own anchors and its
 * size offset. No layout result is cached, so Size() walks up the parents until it meets a fixed
 * size or a parent without a rectangle. Corners and point conversions go through the owner's world
 * matrix; without an owner, local and world space coincide. Size changes are found by polling:
 * NotifyIfSizeChanged compares with the last size it saw.
 */
#include "engine/ui/UIRect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ClipArea.h"

#include <cassert>
#include <vector>

namespace engine {

void UIRect::OnAttach()
{
    assert(!Owner()->rect_ && "an object has at most one UIRect");
    Owner()->rect_ = this;
    Owner()->placement_ = this;
}

namespace {

struct ParentFrame {
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
};

ParentFrame FrameOf(const SceneObject* parent)
{
    // Without a parent rectangle the frame has zero size, so the anchors add nothing and Size() is
    // just the size offset.
    if (!parent || !parent->Rect())
        return {};
    return {parent->Rect()->Size(), parent->Rect()->Pivot()};
}

} // namespace

Vector2 UIRect::Size() const
{
    if (fixedSize_)
        return *fixedSize_;
    ParentFrame parent = FrameOf(Owner() ? Owner()->Parent() : nullptr);
    return parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
}

RectArea UIRect::LocalRect() const
{
    Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 UIRect::AnchorReference() const
{
    if (fixedSize_)
        return {};
    ParentFrame parent = FrameOf(Owner() ? Owner()->Parent() : nullptr);
    // Local space has its origin at the pivot, so the parent's lowest corner is minus pivot times
    // size. For a parent 400 wide with pivot 0.5 that is -200; anchors 0 to 1 and an own pivot of
    // 0.25 give -100.
    Vector2 parentMin = (parent.pivot * parent.size) * -1.0f;
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentMin + parent.size * anchor;
}

void UIRect::GetLocalCorners(Vector2 corners[4]) const
{
    RectArea r = LocalRect();
    corners[0] = {r.xMin, r.yMin};
    corners[1] = {r.xMin, r.YMax()};
    corners[2] = {r.XMax(), r.YMax()};
    corners[3] = {r.XMax(), r.yMin};
}

void UIRect::GetWorldCorners(Vector2 corners[4]) const
{
    GetLocalCorners(corners);
    Affine2D world = Owner() ? Owner()->WorldMatrix() : Affine2D{};
    for (int i = 0; i < 4; ++i)
        corners[i] = world.Apply(corners[i]);
}

Vector2 UIRect::WorldToLocal(Vector2 screenPoint) const
{
    return Owner() ? Owner()->WorldMatrix().Inverse().Apply(screenPoint) : screenPoint;
}

Vector2 UIRect::LocalToWorld(Vector2 localPoint) const
{
    return Owner() ? Owner()->WorldMatrix().Apply(localPoint) : localPoint;
}

RectArea UIRect::WorldBounds() const
{
    Vector2 corners[4];
    GetWorldCorners(corners);
    return RectArea::Bounding(corners, 4);
}

void UIRect::SetClipArea(ClipArea* area) { clipArea_ = area; }

void UIRect::NotifyIfSizeChanged()
{
    Vector2 size = Size();
    if (notifiedSize_ && *notifiedSize_ == size)
        return;
    bool first = !notifiedSize_;
    notifiedSize_ = size;
    if (first || !Owner())
        return; // the size it started with is no change
    // Handles are gathered first, since a hook may add or remove components and upset a loop over
    // the live list.
    std::vector<Handle<Component>> components;
    for (auto& component : Owner()->Components())
        components.emplace_back(component.get());
    for (auto& handle : components)
        if (Component* component = handle.Get(); component && component->IsActiveAndEnabled())
            component->OnRectSizeChanged();
}

void UIRect::SetSizeWithCurrentAnchors(int axis, float size)
{
    // Solves Size() for the offset: 300 wanted in a parent 400 wide with anchors 0.5 apart stores
    // 100. A fixed size still wins over it.
    ParentFrame parent = FrameOf(Owner() ? Owner()->Parent() : nullptr);
    if (axis == 0)
        sizeDelta_.x = size - parent.size.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parent.size.y * (anchorMax_.y - anchorMin_.y);
}

} // namespace engine
