#pragma once
// What a frame draws: textured triangles in canvas screen space (pixels, y up,
// origin bottom-left), in the order they are to appear. Graphics fill it; the
// renderer turns it into SDL_RenderGeometry calls.
//
// A list carries a clip rectangle (screen space): what is added while one is
// set is drawn only inside it, and geometry wholly outside it is not kept at
// all, so a long clipped list costs about what its visible part costs.
// Pushed clips intersect with the one in force.
//
// Every piece added is also remembered as its screen bounds and a key of all
// it draws, so that two frames' lists tell where their pictures may differ
// (FrameDamage).
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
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
    std::optional<RectArea> clip;       // screen space; none: the whole frame
    RectArea bounds;                    // screen space, of all its vertices
};

// One AddQuad or AddTriangles as kept: where it may touch (its vertices'
// bounds within its clip) and a key of its texture, clip and geometry.
struct DrawPiece {
    RectArea bounds;
    std::uint64_t key = 0;
    bool operator==(const DrawPiece&) const = default;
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
    const std::vector<DrawPiece>& Pieces() const { return pieces_; }
    void Clear();
    // The same picture: the same commands with the same vertices, clips and texture versions.
    bool SamePicture(const DrawList& other) const;

    // The clip in force for what is added next; none: no clipping.
    const std::optional<RectArea>& Clip() const { return clip_; }
    void SetClip(std::optional<RectArea> clip) { clip_ = clip; }
    // Narrows the clip to its intersection with `clip` until the matching PopClip.
    void PushClip(const RectArea& clip);
    void PopClip();
    // True when something with these screen bounds would be clipped away whole.
    bool Culls(const RectArea& bounds) const { return clip_ && !clip_->Overlaps(bounds); }
    // Pieces of geometry left out because the clip hid them whole.
    int CulledCount() const { return culled_; }

private:
    std::vector<DrawCommand> commands_;
    std::vector<DrawPiece> pieces_;
    std::optional<RectArea> clip_;
    std::vector<std::optional<RectArea>> clipStack_;
    int culled_ = 0;
};

} // namespace engine
