#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    /// Axis by axis, as scales combine.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return at({0.5f, 0.5f}); }
};

/// Edges belong to the rectangle.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float low = std::max(y, other.y);
        return {left, low, std::max(0.f, std::min(maxX(), other.maxX()) - left),
                std::max(0.f, std::min(maxY(), other.maxY()) - low)};
    }
};

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Transform translation(Vec2 by) { return {.origin = by}; }
    static constexpr Transform scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}}; }
    /// Clockwise when y points up.
    static Transform rotation(float degrees);
    /// The same map with `pivot` as its fixed point instead of the origin.
    Transform about(Vec2 pivot) const { return translation(pivot) * *this * translation(pivot * -1); }

    friend constexpr bool operator==(const Transform&, const Transform&) = default;
    /// `inner` applies first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer.apply(inner.origin)};
    }

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return direction(point) + origin; }
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The smallest axis-aligned rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;
    Transform inverse() const;
};

}  // namespace engine
