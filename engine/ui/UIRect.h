#pragma once
// The rectangle of a UI node, laid out against its parent's rectangle: anchors
// (fractions of the parent), pivot (fraction of itself), anchored position (the
// pivot's offset from the anchor reference point) and size offset (added to the
// span between the anchors). A canvas sets the size of its root rectangle.
#include "engine/core/Handle.h"
#include "engine/core/Placement.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {

class ClipArea;

class UIRect : public Placement {
public:
    // Makes itself the object's rectangle (an object has at most one).
    void OnAttach() override;
    // The pivot's place in the parent's local space, through the anchors.
    Vector2 PlacedPosition() const override { return AnchorReference() + AnchoredPosition(); }
    void SetPlacedPosition(Vector2 position) override { SetAnchoredPosition(position - AnchorReference()); }

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

    // Size in own units after layout.
    Vector2 Size() const;
    // Own rectangle in local space (origin at the pivot).
    RectArea LocalRect() const;
    // The point of the parent's local space that the anchored position is measured from.
    Vector2 AnchorReference() const;
    // Corners in own local space (origin at the pivot), in the same order as below.
    void GetLocalCorners(Vector2 corners[4]) const;
    // Corners in canvas screen space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 corners[4]) const;
    // A point of canvas screen space in own local space, and back.
    Vector2 WorldToLocal(Vector2 screenPoint) const;
    Vector2 LocalToWorld(Vector2 localPoint) const;
    // Screen-space bounds of the corners.
    RectArea WorldBounds() const;
    // Size along one axis, keeping the anchors (the way a layout sets it).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Set by a canvas on its own rectangle.
    void SetFixedSize(std::optional<Vector2> size) { fixedSize_ = size; }

    // The active clip area on this object, which registers itself here; none: nothing clips.
    ClipArea* GetClipArea() const { return clipArea_.Get(); }
    void SetClipArea(ClipArea* area);

    // Calls OnRectSizeChanged on the object's components when the size differs
    // from the one seen last time (the UI asks once a frame, before drawing).
    void NotifyIfSizeChanged();

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    std::optional<Vector2> fixedSize_;
    std::optional<Vector2> notifiedSize_;   // the size the hooks heard of last
    Handle<ClipArea> clipArea_;
};

} // namespace engine
