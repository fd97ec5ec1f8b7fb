#pragma once
// The drawing board's brush material: its texture ("_MainTex") multiplied by
// its colour ("_Color"), laid over a picture's pixels. A stamp touches only
// the pixels under it, so a stroke costs what its stamps cover.
#include "app/paint/PictureBox.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>

class BrushMaterial {
public:
    void SetMainTexture(std::shared_ptr<engine::Texture> texture) { mainTex = std::move(texture); }
    const std::shared_ptr<engine::Texture>& MainTexture() const { return mainTex; }
    void SetColor(engine::Color color) { this->color = color; }
    engine::Color GetColor() const { return color; }

    // The pixels of `target` a stamp on `rect` (picture pixels, y up, origin
    // bottom-left) covers, clipped to the target.
    static PictureBox Covered(const engine::Texture& target, const engine::RectArea& rect);
    // The whole texture, upright and stretched over `rect`, tinted by the
    // colour and laid over what the target shows (alpha "over"). The caller
    // marks the target changed.
    void StampOnto(engine::Texture& target, const engine::RectArea& rect) const;

private:
    std::shared_ptr<engine::Texture> mainTex;   // "_MainTex"
    engine::Color color = engine::Color::White();   // "_Color"
};
