#include "games/puzzle/shape_dropping/shapes.h"

namespace shape_dropping {
namespace {

/// In metres. It is a little smaller than the picture, so that a piece fits a gap of its own width.
engine::Vec2 bodySize(const Shape& shape, engine::Vec2 scale) {
    return shape.size * pieceScale * 0.98f * scale / pixelsPerMetre;
}

b2PolygonShape polygonOf(Kind kind, float x, float y) {
    if (kind == Kind::Triangle) return kit::polygon({{-x, -y}, {-x, y}, {x, -y}});
    // A body is convex, so a ramp leads from the low end of a step to its tread.
    if (kind == Kind::Step) return kit::polygon({{-x, -y}, {-x, 0}, {x / 2, y}, {x, y}, {x, -y}});
    return kit::box({x, y});
}

}  // namespace

Shape shapeOf(std::uint32_t gid) {
    using enum Kind;
    switch (gid) {
        case 2:
            return {Box, {50, 100}};
        case 3:
            return {Box, {50, 150}};
        case 4:
            return {Box, {100, 100}};
        case 5:
            return {Box, {50, 50}};
        case 6:
            return {Step, {200, 100}};
        case 7:
            return {Step, {100, 50}};
        case 8:
            return {Triangle, {100, 100}};
        case 9:
            return {Triangle, {50, 50}};
        case 10:
            return {Disc, {50, 50}};
        default:
            return {Box, {100, 200}};
    }
}

std::unique_ptr<b2Shape> Shape::outline(engine::Vec2 scale) const {
    const engine::Vec2 half = bodySize(*this, scale) / 2;
    if (kind == Kind::Disc) return std::make_unique<b2CircleShape>(kit::disc(half.x));
    return std::make_unique<b2PolygonShape>(polygonOf(kind, half.x, half.y));
}

kit::Material Shape::material(engine::Vec2 scale) const {
    const engine::Vec2 body = bodySize(*this, scale);
    return {.friction = 0.8f, .density = body.x * body.y * 0.1f, .group = int(Group::Piece)};
}

}  // namespace shape_dropping
