#pragma once
// The drawing board's brush material: its texture ("_MainTex") multiplied by
// its colour ("_Color"). The renderer tints a textured quad by its vertex
// colour, so the multiplication is the quad's colour.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {
class DrawList;
}

class BrushMaterial {
public:
    void SetMainTexture(std::shared_ptr<engine::Texture> texture) { mainTex = std::move(texture); }
    const std::shared_ptr<engine::Texture>& MainTexture() const { return mainTex; }
    void SetColor(engine::Color color) { this->color = color; }
    engine::Color GetColor() const { return color; }

    // One quad with corners bottom-left, top-left, top-right, bottom-right,
    // the whole texture upright on it.
    void DrawQuad(engine::DrawList& list, const engine::Vector2 corners[4]) const;

private:
    std::shared_ptr<engine::Texture> mainTex;   // "_MainTex"
    engine::Color color = engine::Color::White();   // "_Color"
};
