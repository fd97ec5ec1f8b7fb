/*
 * Builds a disc or ring as triangles and hands it to the draw list in place of the image's
 * rectangle. Size changes cache the rectangle; Draw rebuilds the mesh from that cache, the
 * sprite's uvs and the current colour. A vertex takes its uv from its position within the
 * rectangle, so the shape cuts the sprite out rather than bending it round. The build writes to
 * mutable scratch members, so const calls on one image must not overlap.
 */
#include "app/ui/UICircleImage.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Clamped first, since a product outside 0..255 would not fit the byte; 0.5 gives 127.5, stored as
// 128.
std::uint8_t Channel(float value) { return std::uint8_t(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Outer uvs of the sprite (min u, min v, max u, max v) with v upwards; zero without one.
struct OuterUv {
    float minU = 0, minV = 0, maxU = 0, maxV = 0;
};

OuterUv OuterUvOf(const engine::Sprite* sprite)
{
    if (!sprite || !sprite->texture || sprite->texture->Width() <= 0 || sprite->texture->Height() <= 0)
        return {};
    float w = float(sprite->texture->Width()), h = float(sprite->texture->Height());
    const engine::RectArea& r = sprite->rect;
    // The sprite's rect counts down from the texture's top, so v is flipped: in a texture 100
    // high, yMin 20 and height 30 give v from 0.5 to 0.8.
    return {r.xMin / w, 1 - (r.yMin + r.height) / h, (r.xMin + r.width) / w, 1 - r.yMin / h};
}

} // namespace

void UICircleImage::Awake()
{
    engine::Image::Awake();
    // Fills _rect once at the start; until then it has no size from the owner.
    OnRectSizeChanged();
}

engine::RectArea UICircleImage::CurrentRect() const
{
    const engine::SceneObject* owner = Owner();
    return owner && owner->Rect() ? owner->Rect()->LocalRect() : engine::RectArea{};
}

void UICircleImage::OnRectSizeChanged()
{
    _rect = CurrentRect();
    // Half the shorter side at most, so the inner edge never crosses the centre.
    Thickness = std::clamp(Thickness, 0.0f, std::max(0.0f, std::min(_rect.width, _rect.height) * 0.5f));
    engine::Image::OnRectSizeChanged();
}

void UICircleImage::_CacheData() const
{
    engine::Color color = GetColor();
    _tmpVert.color[0] = Channel(color.r);
    _tmpVert.color[1] = Channel(color.g);
    _tmpVert.color[2] = Channel(color.b);
    _tmpVert.color[3] = Channel(color.a);
    OuterUv uv = OuterUvOf(GetSprite().get());
    _uvMinX = uv.minU;
    _uvMinY = uv.minV;
    _uvScaleX = (uv.maxU - uv.minU) / _rect.width;
    _uvScaleY = (uv.maxV - uv.minV) / _rect.height;
    _rectXMin = _rect.xMin;
    _rectXMax = _rect.XMax();
    _rectYMin = _rect.yMin;
    _rectYMax = _rect.YMax();
}

void UICircleImage::_AddVert(VertexHelper& vh, float vertX, float vertY) const
{
    // Clamped before the uv is worked out, so rounding on the rim cannot sample outside the
    // sprite's own area.
    float x = std::clamp(vertX, _rectXMin, _rectXMax);
    float y = std::clamp(vertY, _rectYMin, _rectYMax);
    _tmpV2 = {_uvMinX + (x - _rectXMin) * _uvScaleX, _uvMinY + (y - _rectYMin) * _uvScaleY};
    _tmpV3 = {x, y, 0};
    _tmpVert.position = _tmpV3;
    _tmpVert.uv0 = _tmpV2;
    vh.AddVert(_tmpVert);
}

void UICircleImage::OnPopulateMesh(VertexHelper& vh) const
{
    vh.Clear();
    const float fill = std::clamp(FillPercent, 0.0f, 1.0f);
    // The area test must come before _CacheData, which divides by the width and height.
    if (Segements < 3 || fill <= 0 || _rect.width <= 0 || _rect.height <= 0)
        return;
    _CacheData();
    // Rounded up, with a little slack for shares that floats cannot hold exactly (0.3 × 10).
    const int n = std::max(1, int(std::ceil(double(fill) * Segements - 1e-4)));
    const bool closed = fill == 1.0f;
    const float radius = std::min(_rect.width, _rect.height) * 0.5f;
    const double step = 2 * std::numbers::pi / Segements;
    engine::Vector2 pivot = Owner() && Owner()->Rect() ? Owner()->Rect()->Pivot() : engine::Vector2{0.5f, 0.5f};
    const engine::Vector2 centre{(pivot.x - CenterPivot) * _rect.width, (pivot.y - CenterPivot) * _rect.height};
    auto at = [&](int k, float r) {
        return engine::Vector2{centre.x + r * float(std::cos(k * step)), centre.y + r * float(std::sin(k * step))};
    };

    if (Fill) {
        _AddVert(vh, centre.x, centre.y);
        for (int k = 0; k < n; ++k) {
            engine::Vector2 p = at(k, radius);
            _AddVert(vh, p.x, p.y);
        }
        // Vertex 0 is the centre and 1..n the rim. With n = 4 this adds (1,0,2), (2,0,3) and
        // (3,0,4); a full turn then closes with (4,0,1).
        for (int i = 1; i < n; ++i)
            vh.AddTriangle(i, 0, i + 1);
        if (closed)
            vh.AddTriangle(n, 0, 1);
        return;
    }

    // Thickness is clamped again because it is public and may have changed since the last size
    // change.
    const float inner = std::max(0.0f, radius - std::clamp(Thickness, 0.0f, radius));
    for (int k = 0; k < n; ++k) {
        engine::Vector2 in = at(k, inner), out = at(k, radius);
        _AddVert(vh, in.x, in.y);
        _AddVert(vh, out.x, out.y);
    }
    // Inner vertices have even indices, outer ones odd. The n pairs leave n - 1 gaps of six
    // indices each: n = 4 stops at 18, after v = 0, 2, 4, so v + 3 never passes the last vertex,
    // 7.
    for (int v = 0; vh.CurrentIndexCount() < 6 * n - 6; v += 2) {
        vh.AddTriangle(v + 1, v, v + 3);
        vh.AddTriangle(v, v + 2, v + 3);
    }
    if (closed) {
        vh.AddTriangle(2 * n - 1, 2 * n - 2, 1);
        vh.AddTriangle(2 * n - 2, 0, 1);
    }
}

void UICircleImage::Draw(engine::DrawList& list) const
{
    const engine::SceneObject* owner = Owner();
    if (!owner || !owner->Rect())
        return;
    OnPopulateMesh(drawMesh);
    if (drawMesh.CurrentIndexCount() == 0)
        return;
    engine::Affine2D world = owner->WorldMatrix();
    std::vector<engine::DrawVertex> vertices;
    vertices.reserve(drawMesh.Vertices().size());
    for (const UIVertex& v : drawMesh.Vertices())
        vertices.push_back({world.Apply(v.position.XY()), {v.uv0.x, 1 - v.uv0.y},
                            {v.color[0] / 255.0f, v.color[1] / 255.0f, v.color[2] / 255.0f, v.color[3] / 255.0f}});
    const engine::Sprite* sprite = GetSprite().get();
    list.AddTriangles(sprite ? sprite->texture : nullptr, std::move(vertices), drawMesh.Indices());
}
