/*
 * Measures, stretches and positions a stack of children. LayoutPass calls SizeChildrenAcross
 * before PlaceChildren, because placing reads the final sizes, while PreferredSize tells a fitter
 * how much room the stack needs. They share ForEachLaidOut, so a child that is inactive or has no
 * rectangle takes up neither length nor a gap.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/UIRect.h"

#include <algorithm>

namespace engine {
namespace {

// The children a layout sees: active, with a rectangle.
template <class Visit>
void ForEachLaidOut(const SceneObject& owner, Visit&& visit)
{
    for (auto& child : owner.Children())
        if (child->ActiveSelf() && child->Rect())
            visit(*child->Rect());
}

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

void LayoutGroup::Rebuild()
{
    if (Owner())
        LayoutPass::Run(*Owner());
}

float LayoutGroup::PreferredSize(int axis) const
{
    if (!Owner())
        return 0;
    int main = axis_ == LayoutAxis::Horizontal ? 0 : 1;
    float padding = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    float total = 0;
    int count = 0;
    ForEachLaidOut(*Owner(), [&](UIRect& rect) {
        float size = Along(rect.Size(), axis);
        // Lengths add up along the stack; across it the largest child decides.
        total = axis == main ? total + size : std::max(total, size);
        ++count;
    });
    // Gaps lie only between neighbours: three children of 30 with a spacing of 10 need 90 + 20 =
    // 110, plus padding.
    if (axis == main && count > 1)
        total += spacing_ * float(count - 1);
    return padding + total;
}

void LayoutGroup::SizeChildrenAcross()
{
    UIRect* own = Owner() ? Owner()->Rect() : nullptr;
    if (!own || crossSizing_ != ChildSizing::Stretch)
        return;
    int cross = axis_ == LayoutAxis::Horizontal ? 1 : 0;
    Vector2 size = own->Size();
    float inner = cross == 0 ? size.x - padding_.left - padding_.right : size.y - padding_.top - padding_.bottom;
    // Padding larger than the rectangle makes the inner size negative, so it is held at zero.
    ForEachLaidOut(*Owner(), [&](UIRect& rect) { rect.SetSizeWithCurrentAnchors(cross, std::max(0.0f, inner)); });
}

void LayoutGroup::PlaceChildren()
{
    UIRect* own = Owner() ? Owner()->Rect() : nullptr;
    if (!own)
        return;
    RectArea area = own->LocalRect();
    // Local y grows upwards, so a vertical stack starts at YMax and the cursor is subtracted.
    float innerLeft = area.xMin + padding_.left, innerTop = area.YMax() - padding_.top;
    float innerWidth = area.width - padding_.left - padding_.right;
    float innerHeight = area.height - padding_.top - padding_.bottom;
    // The share of the free space that goes before the child: a child 40 wide in an inner width of
    // 100, centred, starts 30 in.
    float align = crossAlign_ == LayoutAlign::Start ? 0 : crossAlign_ == LayoutAlign::Center ? 0.5f : 1;
    float cursor = 0; // distance from the inner start along the stack
    ForEachLaidOut(*Owner(), [&](UIRect& rect) {
        Vector2 size = rect.Size(), pivot = rect.Pivot();
        float left, top;
        if (axis_ == LayoutAxis::Vertical) {
            top = innerTop - cursor;
            left = innerLeft + (innerWidth - size.x) * align;
            cursor += size.y + spacing_;
        } else {
            left = innerLeft + cursor;
            top = innerTop - (innerHeight - size.y) * align;
            cursor += size.x + spacing_;
        }
        SceneObject* child = rect.Owner();
        Vector3 now = child->LocalPosition();
        // The position is that of the pivot, which counts from the child's bottom: top 100, height
        // 40 and pivot 0.5 give y 80. Depth is left as it was.
        Vector3 placed{left + pivot.x * size.x, top - (1 - pivot.y) * size.y, now.z};
        // Unchanged positions are not written, so a settled layout leaves its children untouched.
        if (!(placed == now))
            child->SetLocalPosition(placed);
    });
}

void LayoutGroup::LateUpdate()
{
    if (Owner() && LayoutPass::IsRoot(*Owner()))
        LayoutPass::Run(*Owner());
}

} // namespace engine
