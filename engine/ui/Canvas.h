#pragma once
// A root of UI drawing. Its rectangle is the screen divided by the scale factor,
// which follows the design size by width or by height (match 0 = width, 1 =
// height, between = blend of the logarithms). A canvas with a widest aspect
// lays out in a centred column of the screen no wider than that (width /
// height): a portrait design keeps its shape in a landscape window, and the
// side areas outside the column belong to the backdrops (Graphic's
// ExtendsToSides). Canvases draw by sort order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
public:
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 size) { reference_ = size; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    // Width / height of the widest column it lays out in; 0: the whole screen.
    float WidestAspect() const { return widestAspect_; }
    void SetWidestAspect(float aspect) { widestAspect_ = aspect; }

    float ScaleFactor() const;
    // Screen pixels the canvas lays out in: the whole screen, or its centred column.
    Vector2 ColumnSize() const;
    // Places the canvas root on the current screen; called each frame and on Awake.
    void Refresh();

    void Awake() override;

    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);
    // The centred column of `screen` no wider than `widestAspect` (0: all of it).
    static Vector2 ColumnFor(Vector2 screen, float widestAspect);

private:
    Vector2 reference_{720, 1560};
    float match_ = 0;
    int sortOrder_ = 0;
    float widestAspect_ = 0;
};

} // namespace engine
