#pragma once

#include <memory>

#include "games/kit/physics_stage.h"

namespace shape_dropping {

inline constexpr float pixelsPerMetre = 40;
/// At this scale a piece's picture covers whole tiles.
inline constexpr float pieceScale = 0.8f;

/// The fixture groups, by which a contact tells what has met.
enum class Group { Boundary = 0, Base = 1, Piece = 2 };

enum class Kind { Box = 1, Disc = 2, Triangle = 3, Step = 4 };

/// An entry of the catalogue.
struct Shape {
    Kind kind;
    /// Of its picture.
    engine::Vec2 size;

    // Both are for a design scale.

    std::unique_ptr<b2Shape> outline(engine::Vec2 scale) const;
    kit::Material material(engine::Vec2 scale) const;
};

/// For any tile id of the layer "shapes".
Shape shapeOf(std::uint32_t gid);

}  // namespace shape_dropping
