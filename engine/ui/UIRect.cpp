#include "engine/ui/UIRect.h"

#include "engine/core/SceneObject.h"

#include <cassert>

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
    Vector2 parentMin = (parent.pivot * parent.size) * -1.0f;
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentMin + parent.size * anchor;
}

void UIRect::GetWorldCorners(Vector2 corners[4]) const
{
    RectArea r = LocalRect();
    Affine2D world = Owner() ? Owner()->WorldMatrix() : Affine2D{};
    corners[0] = world.Apply({r.xMin, r.yMin});
    corners[1] = world.Apply({r.xMin, r.yMin + r.height});
    corners[2] = world.Apply({r.xMin + r.width, r.yMin + r.height});
    corners[3] = world.Apply({r.xMin + r.width, r.yMin});
}

void UIRect::SetSizeWithCurrentAnchors(int axis, float size)
{
    ParentFrame parent = FrameOf(Owner() ? Owner()->Parent() : nullptr);
    if (axis == 0)
        sizeDelta_.x = size - parent.size.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parent.size.y * (anchorMax_.y - anchorMin_.y);
}

} // namespace engine
