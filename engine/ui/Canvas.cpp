/*
 * Turns the current screen size into a scale factor and places the canvas root with it. Refresh
 * sizes the owner's rectangle in design units, then scales and centres it, so both steps must use
 * the same factor.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIRect.h"

#include <cmath>

namespace engine {

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match)
{
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    float byWidth = std::log2(screen.x / reference.x);
    float byHeight = std::log2(screen.y / reference.y);
    // Blending logarithms balances ratios: twice the reference width at equal height with match
    // 0.5 gives 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Vector2 Canvas::ColumnFor(Vector2 screen, float widestAspect)
{
    // With widestAspect 0.5, a 1920x1080 screen gives a 540x1080 column.
    if (widestAspect > 0 && screen.x > screen.y * widestAspect)
        screen.x = screen.y * widestAspect;
    return screen;
}

Vector2 Canvas::ColumnSize() const
{
    return ColumnFor({float(Screen::Width()), float(Screen::Height())}, widestAspect_);
}

float Canvas::ScaleFactor() const { return ScaleFactorFor(ColumnSize(), reference_, match_); }

void Canvas::Awake() { Refresh(); }

void Canvas::Refresh()
{
    SceneObject* owner = Owner();
    if (!owner)
        return;
    float factor = ScaleFactor();
    Vector2 screen{float(Screen::Width()), float(Screen::Height())};
    if (UIRect* rect = owner->Rect()) {
        // Dividing by the factor cancels the placement's scale, so the rectangle covers exactly
        // the column's pixels.
        rect->SetFixedSize(ColumnSize() * (1.0f / factor));
        rect->SetPivot({0.5f, 0.5f});
    }
    owner->SetScreenPlacement(Affine2D::Translate(screen * 0.5f) * Affine2D::Scale({factor, factor}));
}

} // namespace engine
