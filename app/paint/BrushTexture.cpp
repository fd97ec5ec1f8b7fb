/*
 * Fills a square texture pixel by pixel, with alpha set by the distance from the centre.
 */
#include "app/paint/BrushTexture.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<engine::Texture> BrushTexture::MakeSoftRound(int size, float core)
{
    auto texture = engine::Texture::Create(size, size, "SoftRoundBrush");
    if (!texture)
        return nullptr;
    const float radius = size * 0.5f;
    for (int row = 0; row < size; ++row)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - radius, dy = row + 0.5f - radius;
            float r = std::sqrt(dx * dx + dy * dy) / radius;   // 0 at the centre, 1 at the rim
            // Corner pixels lie beyond the rim and clamp to 1, so alpha 0; with core 0.45, r =
            // 0.725 gives t = 0.5 and alpha 0.5.
            float t = std::clamp((r - core) / (1 - core), 0.0f, 1.0f);
            float alpha = 1 - t * t * (3 - 2 * t);              // smoothstep down to the rim
            texture->SetPixel(x, row, {1, 1, 1, alpha});
        }
    return texture;
}
