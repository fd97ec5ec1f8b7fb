#pragma once
// Small value types of the scene: vectors, colours and the 2D affine matrix that
// composes node placements.
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
};

// Maps local points to the parent's space: p' = (a c; b d) p + (tx, ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotate(float degrees)
    {
        float r = degrees * 3.14159265358979f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Placement of a node: translate, then rotate, then scale.
    static Affine2D Trs(Vector2 t, float degrees, Vector2 s)
    {
        return Translate(t) * Rotate(degrees) * Scale(s);
    }

    Affine2D operator*(const Affine2D& m) const
    {
        return {a * m.a + c * m.b, b * m.a + d * m.b,
                a * m.c + c * m.d, b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2D Inverse() const
    {
        float det = a * d - b * c;
        if (det == 0)
            return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

// An axis-aligned rectangle: its lower-left corner and its size.
struct RectArea {
    float xMin = 0, yMin = 0, width = 0, height = 0;
    float XMax() const { return xMin + width; }
    float YMax() const { return yMin + height; }
    bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMin + width && p.y >= yMin && p.y <= yMin + height; }
    // True when the two share more than an edge.
    bool Overlaps(const RectArea& o) const
    {
        return xMin < o.XMax() && o.xMin < XMax() && yMin < o.YMax() && o.yMin < YMax();
    }
    // The common part; empty (zero size) when they do not meet.
    RectArea Intersect(const RectArea& o) const
    {
        float x0 = std::fmax(xMin, o.xMin), y0 = std::fmax(yMin, o.yMin);
        float x1 = std::fmin(XMax(), o.XMax()), y1 = std::fmin(YMax(), o.YMax());
        return {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
    }
    // The smallest rectangle holding the points.
    static RectArea Bounding(const Vector2* points, int count)
    {
        if (count <= 0)
            return {};
        float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
        for (int i = 1; i < count; ++i) {
            x0 = std::fmin(x0, points[i].x), y0 = std::fmin(y0, points[i].y);
            x1 = std::fmax(x1, points[i].x), y1 = std::fmax(y1, points[i].y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const RectArea&) const = default;
};

} // namespace engine
