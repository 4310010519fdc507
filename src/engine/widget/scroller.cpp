/*
 * Keeps a scroll offset and its speed. While held, dragBy moves the offset and advance only
 * measures the speed; after release, advance moves the offset and lets speed and stretch die away
 * exponentially, so it has to be called steadily.
 */
#include "engine/widget/scroller.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Speeds are in list units a second; the rates say how fast something dies away.
constexpr float topSpeed = 4000;
constexpr float restSpeed = 15;
constexpr float glideSpeed = 150;
constexpr float frictionRate = 3.5f;
constexpr float brakeRate = 45;
constexpr float springRate = 12;
constexpr float forgetRate = 25;
constexpr float stretch = 0.4f;

}  // namespace

float Scroller::overshoot() const {
    return offset_ - std::clamp(offset_, 0.f, range_);
}

bool Scroller::isGliding() const {
    return !held_ && std::abs(velocity_) > glideSpeed;
}

void Scroller::jumpTo(float offset) {
    offset_ = std::clamp(offset, 0.f, range_);
    velocity_ = 0;
}

void Scroller::grab() {
    held_ = true;
    velocity_ = draggedThisFrame_ = 0;
}

void Scroller::dragBy(float distance) {
    const float before = overshoot();
    offset_ += distance;
    // Only the part beyond an end is damped: with a range of 100, dragging 30 from 90 reaches 120,
    // and 0.6 of the 20 beyond is taken back, leaving 108.
    offset_ -= (overshoot() - before) * (1 - stretch);
    draggedThisFrame_ += distance;
}

void Scroller::release() {
    held_ = false;
}

void Scroller::advance(Seconds dt) {
    const auto seconds = float(dt.count());
    if (seconds <= 0) return;
    const auto remaining = [seconds](float rate) { return std::exp(-rate * seconds); };
    if (held_) {
        const float speed = std::clamp(draggedThisFrame_ / seconds, -topSpeed, topSpeed);
        // A blend with the earlier speed evens out jerky moves, and a finger that rests before
        // letting go loses its speed.
        velocity_ = std::lerp(speed, velocity_, remaining(forgetRate));
        draggedThisFrame_ = 0;
        return;
    }
    velocity_ *= remaining(overshoot() == 0 ? frictionRate : brakeRate);
    if (std::abs(velocity_) < restSpeed) velocity_ = 0;
    offset_ += velocity_ * seconds;
    const float beyond = overshoot();
    offset_ =
        std::clamp(offset_, 0.f, range_) + (std::abs(beyond) < 0.5f ? 0 : beyond * remaining(springRate));
}

}  // namespace engine
