#pragma once
// What a frame draws: textured triangles in canvas screen space (pixels, y up,
// origin bottom-left), in the order they are to appear. Graphics fill it; the
// renderer turns it into SDL_RenderGeometry calls.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct DrawVertex {
    Vector2 position;   // screen space, y up
    Vector2 uv;         // 0..1, origin top-left of the texture
    Color color;
};

struct DrawCommand {
    std::shared_ptr<Texture> texture;   // nullptr: plain colour
    std::uint64_t textureVersion = 0;   // the texture's Version() when it was added
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;           // triangles
};

class DrawList {
public:
    // A quad with corners bottom-left, top-left, top-right, bottom-right and the
    // matching uv rectangle (u0,v0 top-left .. u1,v1 bottom-right of the picture).
    void AddQuad(const std::shared_ptr<Texture>& texture, const Vector2 corners[4],
                 Vector2 uvTopLeft, Vector2 uvBottomRight, Color color);
    void AddTriangles(const std::shared_ptr<Texture>& texture, std::vector<DrawVertex> vertices,
                      std::vector<int> indices);
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    void Clear() { commands_.clear(); }
    // The same picture: the same commands with the same vertices and texture versions.
    bool SamePicture(const DrawList& other) const;

private:
    std::vector<DrawCommand> commands_;
};

} // namespace engine
