/*
 * Gives UI elements a rectangle hit test and the darkened strips a backdrop paints beside its
 * column. Both read the owner's local rectangle and world matrix, and do nothing useful without
 * them: the test fails and no strip is drawn.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIRect.h"

#include <algorithm>

namespace engine {
namespace {

// How much of its light a side area keeps: it frames the column, it does not compete.
constexpr float SideLight = 0.45f;

} // namespace

bool Graphic::HitTest(Vector2 screenPoint) const
{
    const SceneObject* owner = Owner();
    if (!owner || !owner->Rect())
        return false;
    // Taking the point into local space tests the real shape of a turned or scaled element, not
    // its bounding box.
    Vector2 local = owner->WorldMatrix().Inverse().Apply(screenPoint);
    return owner->Rect()->LocalRect().Contains(local);
}

void Graphic::DrawSideAreas(DrawList& list, const std::shared_ptr<Texture>& texture, Vector2 uvTopLeft,
                            Vector2 uvBottomRight, Vector2 pictureSize) const
{
    const SceneObject* owner = Owner();
    if (!extendsToSides_ || !owner || !owner->Rect() || pictureSize.x <= 0 || pictureSize.y <= 0)
        return;
    const float screenW = float(Screen::Width()), screenH = float(Screen::Height());
    RectArea r = owner->Rect()->LocalRect();
    Affine2D world = owner->WorldMatrix();
    Vector2 box[4] = {world.Apply({r.xMin, r.yMin}), world.Apply({r.xMin, r.YMax()}), world.Apply({r.XMax(), r.YMax()}),
                      world.Apply({r.XMax(), r.yMin})};
    RectArea column = RectArea::Bounding(box, 4);
    // Only a backdrop standing in the screen's full height, inside its width.
    if (column.height < screenH - 1 || column.xMin < -0.5f || column.XMax() > screenW + 0.5f)
        return;
    // The picture scaled to cover the whole screen, centred.
    const float scale = std::max(screenW / pictureSize.x, screenH / pictureSize.y);
    const Vector2 shown = pictureSize * scale;
    // Screen y points up, so top is the picture's upper edge; left and top may lie off screen
    // where the picture overhangs.
    const float left = (screenW - shown.x) * 0.5f, top = (screenH + shown.y) * 0.5f;
    // On a 1000 pixel wide screen with the picture shown 1200 wide, left is -100 and x = 0 samples
    // 100/1200 of the way across the uv range.
    auto u = [&](float x) { return uvTopLeft.x + (uvBottomRight.x - uvTopLeft.x) * (x - left) / shown.x; };
    auto v = [&](float y) { return uvTopLeft.y + (uvBottomRight.y - uvTopLeft.y) * (top - y) / shown.y; };
    Color color = GetColor();
    color = {color.r * SideLight, color.g * SideLight, color.b * SideLight, color.a};
    auto strip = [&](float x0, float x1) {
        // Also drops strips of negative width, which the half-pixel tolerance on the column's
        // edges can produce.
        if (x1 - x0 < 0.5f)
            return;
        Vector2 corners[4] = {{x0, 0}, {x0, screenH}, {x1, screenH}, {x1, 0}};
        list.AddQuad(texture, corners, {u(x0), v(screenH)}, {u(x1), v(0)}, color);
    };
    strip(0, std::min(column.xMin, screenW));
    strip(std::max(column.XMax(), 0.0f), screenW);
}

} // namespace engine
