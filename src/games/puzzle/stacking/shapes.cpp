/*
 * Looks up a shape by its number and turns its size in units into a Box2D outline centred on the
 * origin.
 */
#include "games/puzzle/stacking/shapes.h"

#include <array>

namespace stacking {

const Shape& shapeOf(int number) {
    using enum Kind;
    // Box2D multiplies density by area, so at scale 1 shape 1 weighs 0.4 * 4 = 1.6 and shape 2
    // only 0.1.
    static constexpr std::array<Shape, 19> catalogue{{
        {Box, 2, 2, 0.4f},             // 1
        {Box, 1, 1, 0.1f},             // 2
        {Triangle, 2, 2, 0.2f},        // 3
        {Triangle, 1, 1, 0.1f},        // 4
        {Disc, 1, 1, 0.1f},            // 5
        {Box, 4, 1, 0.4f},             // 6
        {Box, 4, 2, 0.8f},             // 7
        {Box, 2, 1, 0.2f},             // 8
        {Box, 4, 1, 0.4f},             // 9
        {Box, 2, 1, 0.2f},             // 10
        {Box, 1, 1, 0.1f},             // 11
        {Triangle, 1, 1, 0.1f},        // 12
        {Disc, 1, 1, 0.1f},            // 13
        {Box, 6, 0.33333f, 0.18f},     // 14
        {Box, 1, 4, 0.4f},             // 15
        {Box, 2, 4, 0.8f},             // 16
        {Box, 1, 2, 0.2f},             // 17
        {Triangle, 2, 2, 0.2f, true},  // 18
        {Triangle, 1, 1, 0.1f, true},  // 19
    }};
    // Numbers count from 1; at() throws std::out_of_range for 0 or 20.
    return catalogue.at(number - 1);
}

std::unique_ptr<b2Shape> Shape::outline(engine::Vec2 scale) const {
    const float x = width / 2 * scale.x;
    const float y = height / 2 * scale.y;
    if (kind == Kind::Disc) return std::make_unique<b2CircleShape>(kit::disc(x));
    if (kind == Kind::Box) return std::make_unique<b2PolygonShape>(kit::box({x, y}));
    // Negating y swaps base and tip: at scale 1, shape 18 has its base from (-1, 1) to (1, 1) and
    // its tip at (0, -1).
    const float tip = upsideDown ? -y : y;
    return std::make_unique<b2PolygonShape>(kit::polygon({{-x, -tip}, {x, -tip}, {0, tip}}));
}

}  // namespace stacking
