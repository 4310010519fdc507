#pragma once

#include <concepts>

#include "engine/geometry.h"

/// Screens are designed for 480 by 800 and stretched to the window.
namespace ui {

using engine::Vec2;

inline constexpr engine::Size designSize{480, 800};

/// Window width / 480 and window height / 800.
Vec2 designScale();
/// A place or a distance in design pixels, in the window's.
Vec2 design(Vec2 pixels);

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

/// A place, written {x, y} in percent of the window from its bottom left corner, or given as a
/// point in the parent's coordinates.
struct At {
    Vec2 point;

    At(Number auto x, Number auto y) : point(percent({float(x), float(y)})) {}
    At(Vec2 inParent) : point(inParent) {}

    static Vec2 percent(Vec2 share);
};

/// A place in percent of a node's size, for its children.
Vec2 within(engine::Size size, Vec2 percent);

/// A factor on the design scale, written k or {across, up}.
struct Scale {
    Vec2 factors;

    Scale(Number auto k) : Scale(k, k) {}
    Scale(Number auto across, Number auto up) : factors(designScale() * Vec2{float(across), float(up)}) {}

    /// The width's ratio in both directions, which keeps round things round.
    static Scale byWidth(float k) { return plain(designScale().x * k); }
    /// Without the design scale, for the children of a node that has it.
    static Scale plain(float k) { return plain(k, k); }
    static Scale plain(float across, float up);
};

struct Placing {
    At at{50, 50};
    Scale scale = 1;
    int z = 0;
    Vec2 anchor{0.5f, 0.5f};
};

}  // namespace ui
