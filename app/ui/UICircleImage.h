#pragma once
// A UI image drawn as a disc (pie) or a ring instead of a rectangle, in a
// number of segments, optionally only part of a turn (from angle 0,
// counter-clockwise), textured with the sprite's uvs and tinted by its colour.
// It replaces only the image's mesh; shapes that cannot be built (fewer than
// three segments, no fill, a rectangle without area) draw nothing, and every
// vertex is kept inside the rectangle.
#include "app/ui/VertexHelper.h"
#include "engine/ui/Image.h"

class UICircleImage : public engine::Image {
public:
    float FillPercent = 1.0f;   // share of a full turn drawn, 0..1 when built
    bool Fill = true;           // true: a disc; false: a ring
    float Thickness = 10;       // ring width in local units, kept within 0..half the shorter side
    int Segements = 100;        // segments of a full turn
    static constexpr float CenterPivot = 0.5f;   // the pivot value that means centred

    void Awake() override;
    void OnRectSizeChanged() override;
    // Clears vh and fills it with this image's shape, in local space. The
    // scratch members below are the building's own and change on every build.
    void OnPopulateMesh(VertexHelper& vh) const;
    void Draw(engine::DrawList& list) const override;

private:
    void _CacheData() const;
    void _AddVert(VertexHelper& vh, float vertX, float vertY) const;
    engine::RectArea CurrentRect() const;

    engine::RectArea _rect;           // own rectangle in local space, cached at size changes
    mutable float _uvScaleX = 0, _uvScaleY = 0;
    mutable float _uvMinX = 0, _uvMinY = 0;
    mutable float _rectXMin = 0, _rectXMax = 0, _rectYMin = 0, _rectYMax = 0;
    mutable UIVertex _tmpVert;                // reused for every vertex added
    mutable engine::Vector2 _tmpV2;           // the last uv
    mutable engine::Vector3 _tmpV3;           // the last position
    mutable VertexHelper drawMesh;    // Draw's mesh, kept to reuse its storage
};
