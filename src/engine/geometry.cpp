/*
 * Works out the maps that need trigonometry, bounds or division.
 */
#include "engine/geometry.h"

#include <numbers>

namespace engine {

Transform Transform::rotation(float degrees) {
    // Dropping full turns first keeps large angles precise: 450 becomes 90, with sine 1 and cosine
    // 0.
    const double turn = std::fmod(degrees, 360.0);
    double sine = std::sin(turn * std::numbers::pi / 180);
    double cosine = std::cos(turn * std::numbers::pi / 180);
    if (std::fmod(turn, 90.0) == 0) {
        // Quarter turns are exact, so that a picture is sharp again after a full spin.
        sine = std::round(sine);
        cosine = std::round(cosine);
    }
    return {{float(cosine), float(-sine)}, {float(sine), float(cosine)}};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = apply({rect.x, rect.y});
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    const float area = determinant();
    // A map that flattens the plane has no inverse, and gives the identity.
    if (area == 0) return {};
    Transform undo{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area};
    // The inverse must take `origin` back to zero, so its own origin is the undone `origin`
    // negated: scaling by 2 and moving by 6 gives -3.
    undo.origin = undo.direction(origin) * -1;
    return undo;
}

}  // namespace engine
