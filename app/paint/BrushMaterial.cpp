/*
 * Lays a tinted brush, stretched over a rectangle, onto a picture's pixels on the CPU. StampOnto
 * takes the pixels to visit from Covered, maps each one's centre back into the brush, samples the
 * alpha there and blends the colour in with straight, not premultiplied, alpha. Rectangles are y
 * up while rows count down from the top, so both methods flip the vertical axis.
 */
#include "app/paint/BrushMaterial.h"

#include <cmath>
#include <cstdint>

namespace {

// The brush's alpha at (u, v) in its own pixels, bilinear; 0 outside.
float AlphaAt(const engine::Texture& brush, float u, float v)
{
    const int w = brush.Width(), h = brush.Height();
    // Texel centres lie at half units: u = 0.25 gives x0 = -1 and tx = 0.75, so three quarters of
    // column 0 and a fade toward the edge.
    const float fx = u - 0.5f, fy = v - 0.5f;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const float tx = fx - float(x0), ty = fy - float(y0);
    auto at = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0;
        return float(brush.Row(y)[x * 4 + 3]) / 255.0f;
    };
    const float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    const float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

std::uint8_t Byte(float value) { return std::uint8_t(value <= 0 ? 0 : value >= 1 ? 255 : int(value * 255.0f + 0.5f)); }

} // namespace

PictureBox BrushMaterial::Covered(const engine::Texture& target, const engine::RectArea& rect)
{
    const int height = target.Height();
    // Rounded outward, ends exclusive: in a picture 100 high, y from 10.5 to 14.5 gives rows 85 up
    // to 90.
    PictureBox box{int(std::floor(rect.xMin)), height - int(std::ceil(rect.yMin + rect.height)),
                   int(std::ceil(rect.xMin + rect.width)), height - int(std::floor(rect.yMin))};
    return box.Intersect({0, 0, target.Width(), height});
}

void BrushMaterial::StampOnto(engine::Texture& target, const engine::RectArea& rect) const
{
    // A zero width or height would divide by zero in the scales below.
    if (!mainTex || !mainTex->Row(0) || rect.width <= 0 || rect.height <= 0)
        return;
    const PictureBox box = Covered(target, rect);
    const float top = rect.yMin + rect.height;
    const float uScale = float(mainTex->Width()) / rect.width, vScale = float(mainTex->Height()) / rect.height;
    const int height = target.Height();
    for (int row = box.row0; row < box.row1; ++row) {
        std::uint8_t* pixels = target.Row(row);
        if (!pixels)
            return;
        // The pixel's centre, y up, then its place on the brush (v from the brush's top).
        const float y = float(height - row) - 0.5f;
        const float v = (top - y) * vScale;
        for (int x = box.x0; x < box.x1; ++x) {
            const float a = AlphaAt(*mainTex, (float(x) + 0.5f - rect.xMin) * uScale, v) * color.a;
            if (a <= 0)
                continue;
            std::uint8_t* p = pixels + x * 4;
            const float below = float(p[3]) / 255.0f;
            // Since a is above 0 here, out is too and the divisions hold. Over a transparent pixel
            // keep is 0, so the colour goes in undarkened.
            const float out = a + below * (1 - a);
            const float keep = below * (1 - a);
            p[0] = Byte((color.r * a + float(p[0]) / 255.0f * keep) / out);
            p[1] = Byte((color.g * a + float(p[1]) / 255.0f * keep) / out);
            p[2] = Byte((color.b * a + float(p[2]) / 255.0f * keep) / out);
            p[3] = Byte(out);
        }
    }
}
