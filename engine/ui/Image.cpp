/*
 * Builds the geometry for sprites and raw textures in the owner's local rectangle, then moves it
 * to screen space through the world matrix. Image narrows the rectangle for the aspect, paints any
 * side areas, and then emits either a triangle fan for a partial radial fill or one quad cropped
 * for the other fills. RawImage emits one quad with the whole texture.
 */
#include "engine/ui/Image.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct UvRect {
    Vector2 topLeft{0, 0};
    Vector2 bottomRight{1, 1};
};

// Turns the sprite's pixel rectangle into texture fractions: xMin 64 and width 32 in a 128 pixel
// wide texture give u from 0.5 to 0.75. Without a sprite, a texture or a usable texture size, the
// full 0 to 1 range is returned.
UvRect UvOf(const Sprite* sprite)
{
    if (!sprite || !sprite->texture)
        return {};
    float w = float(sprite->texture->Width()), h = float(sprite->texture->Height());
    if (w <= 0 || h <= 0)
        return {};
    const RectArea& r = sprite->rect;
    return {{r.xMin / w, r.yMin / h}, {(r.xMin + r.width) / w, (r.yMin + r.height) / h}};
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

} // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize()
{
    // Without a sprite or a rectangle this does nothing, so the sprite must be set first.
    if (sprite_ && Owner() && Owner()->Rect())
        Owner()->Rect()->SetSizeDelta(sprite_->Size());
}

void Image::Draw(DrawList& list) const
{
    const SceneObject* owner = Owner();
    if (!owner || !owner->Rect())
        return;
    RectArea r = owner->Rect()->LocalRect();
    if (preserveAspect_ && sprite_ && sprite_->rect.width > 0 && sprite_->rect.height > 0) {
        float aspect = sprite_->rect.width / sprite_->rect.height;
        // The rectangle is wider than the sprite, so height decides: a square sprite in 200x100
        // becomes 100 wide and moves 50 to the right, staying centred.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.xMin += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.yMin += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    Affine2D world = owner->WorldMatrix();
    std::shared_ptr<Texture> texture = sprite_ ? sprite_->texture : nullptr;
    UvRect uv = UvOf(sprite_.get());
    // Done before the fill test, so an image filled to 0 still paints its side areas. The 1x1 size
    // for a missing sprite keeps DrawSideAreas from rejecting an empty picture.
    DrawSideAreas(list, texture, uv.topLeft, uv.bottomRight, sprite_ ? sprite_->Size() : Vector2{1, 1});
    Color color = GetColor();
    // The fill amount counts only for Filled images; a Simple one is drawn whole whatever was set.
    float fill = type_ == ImageType::Filled ? fillAmount_ : 1.0f;
    if (fill <= 0)
        return;

    if (type_ == ImageType::Filled && fillMethod_ == FillMethod::Radial360 && fill < 1) {
        // A fan from the centre, starting at the top and turning clockwise.
        Vector2 centre{r.xMin + r.width * 0.5f, r.yMin + r.height * 0.5f};
        // A full turn would take 64 segments, so a quarter fill uses 16; small fills still get 2.
        int segments = std::max(2, int(std::ceil(fill * 64)));
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
        auto vertexAt = [&](Vector2 local) {
            // Local y points up while v runs from the sprite's top down, hence the 1 - for v.
            float u = (local.x - r.xMin) / r.width, v = 1 - (local.y - r.yMin) / r.height;
            return DrawVertex{world.Apply(local),
                              {uv.topLeft.x + (uv.bottomRight.x - uv.topLeft.x) * u,
                               uv.topLeft.y + (uv.bottomRight.y - uv.topLeft.y) * v},
                              color};
        };
        // The centre is vertex 0 and the rim points follow from 1, so step i joins vertices i and
        // i + 1 to it; the first step only adds its rim point.
        vertices.push_back(vertexAt(centre));
        for (int i = 0; i <= segments; ++i) {
            float angle = fill * 2 * 3.14159265f * float(i) / float(segments);
            // Sine for x and cosine for y put angle 0 at the top and make growing angles turn
            // clockwise.
            Vector2 dir{std::sin(angle), std::cos(angle)};
            // Walk out to the rectangle's edge.
            float sx = dir.x != 0 ? (r.width * 0.5f) / std::fabs(dir.x) : 1e9f;
            // 1e9 means this axis is never crossed, and avoids dividing by zero. The smaller
            // distance is the edge met first: straight up in a 100x50 rectangle gives 25.
            float sy = dir.y != 0 ? (r.height * 0.5f) / std::fabs(dir.y) : 1e9f;
            vertices.push_back(vertexAt(centre + dir * std::min(sx, sy)));
            if (i > 0) {
                indices.push_back(0);
                indices.push_back(i);
                indices.push_back(i + 1);
            }
        }
        list.AddTriangles(texture, std::move(vertices), std::move(indices));
        return;
    }

    Vector2 bl{r.xMin, r.yMin}, tr{r.xMin + r.width, r.yMin + r.height};
    Vector2 uvTl = uv.topLeft, uvBr = uv.bottomRight;
    // The quad and its uv range are cut by the same share, so the picture is uncovered, not
    // squeezed.
    if (fill < 1 && fillMethod_ == FillMethod::Horizontal) {
        if (fillFromStart_) {
            tr.x = r.xMin + r.width * fill;
            uvBr.x = Lerp(uv.topLeft, uv.bottomRight, fill).x;
        } else {
            // Filling from the right at 0.25 in a 200 wide rectangle keeps the last 50 units, and
            // with a full uv range the left u becomes 0.75.
            bl.x = tr.x - r.width * fill;
            uvTl.x = Lerp(uv.bottomRight, uv.topLeft, fill).x;
        }
    } else if (fill < 1 && fillMethod_ == FillMethod::Vertical) {
        if (fillFromStart_) {
            tr.y = r.yMin + r.height * fill;
            // The top edge comes down, so the top v starts from the sprite's bottom: 0.75 for a
            // fill of 0.25 over the full range.
            uvTl.y = Lerp(uv.bottomRight, uv.topLeft, fill).y;
        } else {
            bl.y = tr.y - r.height * fill;
            uvBr.y = Lerp(uv.topLeft, uv.bottomRight, fill).y;
        }
    }
    Vector2 corners[4] = {world.Apply(bl), world.Apply({bl.x, tr.y}), world.Apply(tr), world.Apply({tr.x, bl.y})};
    list.AddQuad(texture, corners, uvTl, uvBr, color);
}

void RawImage::Draw(DrawList& list) const
{
    const SceneObject* owner = Owner();
    if (!owner || !owner->Rect())
        return;
    RectArea r = owner->Rect()->LocalRect();
    Affine2D world = owner->WorldMatrix();
    // Side areas need the texture's size; without a texture they are skipped, but the quad below
    // is still added.
    if (texture_)
        DrawSideAreas(list, texture_, {0, 0}, {1, 1}, {float(texture_->Width()), float(texture_->Height())});
    Vector2 corners[4] = {world.Apply({r.xMin, r.yMin}), world.Apply({r.xMin, r.yMin + r.height}),
                          world.Apply({r.xMin + r.width, r.yMin + r.height}), world.Apply({r.xMin + r.width, r.yMin})};
    list.AddQuad(texture_, corners, {0, 0}, {1, 1}, GetColor());
}

} // namespace engine
