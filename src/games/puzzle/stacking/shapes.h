#pragma once

#include <memory>

#include "games/kit/physics_stage.h"

namespace stacking {

/// Also the design pixels of the unit in which shapes are measured.
inline constexpr float pixelsPerMetre = 45;

enum class Kind { Box = 1, Triangle = 2, Disc = 3 };

/// An entry of the catalogue.
struct Shape {
    Kind kind;
    /// In units.
    float width;
    float height;
    float density;
    /// A triangle that stands on its tip.
    bool upsideDown = false;

    /// In metres, at a design scale.
    std::unique_ptr<b2Shape> outline(engine::Vec2 scale) const;
    kit::Material material() const { return {.friction = 0.8f, .density = density}; }
};

/// `number` is from 1 to 19, and names the picture too. 9 to 13 serve as platforms.
const Shape& shapeOf(int number);

}  // namespace stacking
