#pragma once
// Quads for render tests: rectangles from their corners, squares turned about
// a corner, and a patterned texture whose every pixel differs from its neighbours.
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <memory>

inline void AddTexturedRect(engine::DrawList& list, const std::shared_ptr<engine::Texture>& texture, float x0,
                            float y0, float x1, float y1, engine::Color color = {1, 1, 1, 1})
{
    engine::Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    list.AddQuad(texture, corners, {0, 0}, {1, 1}, color);
}

// An untextured rectangle of one colour.
inline void AddRect(engine::DrawList& list, float x0, float y0, float x1, float y1, engine::Color color)
{
    AddTexturedRect(list, nullptr, x0, y0, x1, y1, color);
}

// A square of `size` turned by `degrees` about its bottom-left corner, which sits at (x, y).
inline void AddTurned(engine::DrawList& list, const std::shared_ptr<engine::Texture>& texture, float x, float y,
                      float size, float degrees)
{
    float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    auto at = [&](float u, float v) { return engine::Vector2{x + u * c - v * s, y + u * s + v * c}; };
    engine::Vector2 corners[4] = {at(0, 0), at(0, size), at(size, size), at(size, 0)};
    list.AddQuad(texture, corners, {0, 0}, {1, 1}, {1, 0.9f, 0.3f, 0.8f});
}

inline std::shared_ptr<engine::Texture> Pattern(int size)
{
    auto texture = engine::Texture::Create(size, size, "pattern");
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture->SetPixel(x, y, {float(x) / float(size), float(y) / float(size), float((x * 7 + y * 3) % 5) / 4,
                                     (x + y) % 3 == 0 ? 0.5f : 1.0f});
    return texture;
}
