#pragma once
// The mesh an image builds for itself before it is drawn: vertices in the
// image's local space and triangles indexing them. A custom image clears it,
// adds its own shape and the image draws it placed on the screen.
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

// One vertex as a UI mesh carries it: colour in 8-bit channels, uv in 0..1
// with v growing upwards like the local y (the image flips it for the renderer).
struct UIVertex {
    engine::Vector3 position;      // local space; z stays 0
    std::uint8_t color[4] = {255, 255, 255, 255};
    engine::Vector2 uv0;           // first texture coordinate set
};

class VertexHelper {
public:
    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
    void AddVert(const UIVertex& vertex) { vertices.push_back(vertex); }
    void AddTriangle(int a, int b, int c)
    {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    int CurrentVertCount() const { return int(vertices.size()); }
    int CurrentIndexCount() const { return int(indices.size()); }
    const std::vector<UIVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }

private:
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};
