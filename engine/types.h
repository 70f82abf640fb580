// Basic value types of the engine: points, sizes, rectangles, colours, blend pairs, tags.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Wide enough for 0xFADEFADE and negative tags.
using Tag = std::int64_t;
inline constexpr Tag kInvalidTag = -1;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison of both floats, with no tolerance: two sums that agree on paper may still
    // compare unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

// Axis-aligned rectangle. Containment and overlap include the edges; an empty rectangle
// (zero width or height) contains nothing and meets nothing.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr bool operator==(const Rect&) const = default;
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }
    // Written as !(x > 0) so that negative and NaN sizes count as empty along with zero.
    bool empty() const { return !(size.width > 0) || !(size.height > 0); }
    // Both ends are inclusive, so a point on an edge shared by two neighbours lies in both: x = 10
    // is inside 0..10 and inside 10..20.
    bool containsPoint(Vec2 p) const {
        return !empty() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Two rectangles meet unless one ends strictly before the other begins on some axis. Spans
    // 0..10 and 10..15 meet, since 10 < 10 is false.
    bool intersectsRect(const Rect& o) const {
        return !empty() && !o.empty() && !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() ||
                                            o.maxY() < minY());
    }
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

// Defaults to fully transparent black, whereas Color3B defaults to white.
struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color4F&) const = default;
};

// Blend factors as the game names them; mapped to drawing operators by the renderer.
enum class BlendFactor : int {
    // The values are those of OpenGL's blend factor constants, so they must not be renumbered if
    // numbers in that form are to convert by a cast.
    Zero = 0,
    One = 1,
    SrcColor = 0x0300,
    OneMinusSrcColor = 0x0301,
    SrcAlpha = 0x0302,
    OneMinusSrcAlpha = 0x0303,
    DstAlpha = 0x0304,
    OneMinusDstAlpha = 0x0305,
    DstColor = 0x0306,
    OneMinusDstColor = 0x0307,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;
};

// For colours already multiplied by their alpha: half-transparent red is (0.5, 0, 0, 0.5), and
// over white it gives (1, 0.5, 0.5).
inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
// For colours not yet multiplied: the source factor does it here, so premultiplied input would be
// darkened twice.
inline constexpr BlendFunc kBlendAlpha{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
// What is beneath is kept whole and the source added to it, so the result can only get lighter.
inline constexpr BlendFunc kBlendAdditive{BlendFactor::SrcAlpha, BlendFactor::One};
// The source's colour is ignored and only its alpha counts: 1 clears what is beneath, 0 leaves it
// as it was.
inline constexpr BlendFunc kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    // The defaults are the identity transform.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const {
        return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty)};
    }
    // this * o: first o, then this.
    Affine concat(const Affine& o) const {
        // Order matters: with this moving x by 10 and o doubling it, x = 1 becomes 12; the other
        // way round it becomes 22.
        return {a * o.a + c * o.b, b * o.a + d * o.b,  a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        double det = a * d - b * c;
        // A transform that flattens the plane has no inverse; the all-zero result sends every
        // point to (0, 0) instead of dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone after the linear part is inverted: for x' = 2x + 10 this gives
        // x = 0.5x' - 5, so 12 returns to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Axis-aligned bounding box of a transformed rectangle.
    Rect applyRect(const Rect& r) const;
};

}  // namespace engine
