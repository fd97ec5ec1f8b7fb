#pragma once
// A root of UI drawing. Its rectangle is the screen divided by the scale factor,
// which follows the design size by width or by height (match 0 = width, 1 =
// height, between = blend of the logarithms). Canvases draw by sort order.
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

    float ScaleFactor() const;
    // Places the canvas root on the current screen; called each frame and on Awake.
    void Refresh();

    void Awake() override;

    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);

private:
    Vector2 reference_{720, 1560};
    float match_ = 0;
    int sortOrder_ = 0;
};

} // namespace engine
