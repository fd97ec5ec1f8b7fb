#pragma once
// Stacks the active children of its object one after another, top to bottom
// (vertical) or left to right (horizontal), inside a padding and with a gap
// between neighbours; across the stack each child keeps its size or is
// stretched to the inner size, and sits at the start, centre or end. Children
// keep their own anchors: the group sets where their pivots go.
//
// The layout is redone every frame (LateUpdate) by the top-most group or
// fitter of a tree of them, children first, so a fitted child's size is known
// before it is placed; Rebuild does it at once.
#include "engine/core/Component.h"

namespace engine {

enum class LayoutAxis { Horizontal, Vertical };
enum class LayoutAlign { Start, Center, End };    // across the stack: left/top, centre, right/bottom
enum class ChildSizing { Keep, Stretch };         // across the stack

struct LayoutPadding {
    float left = 0, right = 0, top = 0, bottom = 0;   // design units
};

class LayoutGroup : public Component {
public:
    LayoutAxis Axis() const { return axis_; }
    void SetAxis(LayoutAxis axis) { axis_ = axis; }
    const LayoutPadding& Padding() const { return padding_; }
    void SetPadding(LayoutPadding padding) { padding_ = padding; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    LayoutAlign CrossAlign() const { return crossAlign_; }
    void SetCrossAlign(LayoutAlign align) { crossAlign_ = align; }
    ChildSizing CrossSizing() const { return crossSizing_; }
    void SetCrossSizing(ChildSizing sizing) { crossSizing_ = sizing; }

    // Lays out this object's tree of groups and fitters now.
    void Rebuild();
    // Length the children need along an axis (0 x, 1 y), padding and gaps included.
    float PreferredSize(int axis) const;

    // Steps of the layout pass.
    void SizeChildrenAcross();
    void PlaceChildren();

    void LateUpdate() override;

private:
    LayoutAxis axis_ = LayoutAxis::Vertical;
    LayoutPadding padding_;
    float spacing_ = 0;
    LayoutAlign crossAlign_ = LayoutAlign::Start;
    ChildSizing crossSizing_ = ChildSizing::Keep;
};

} // namespace engine
