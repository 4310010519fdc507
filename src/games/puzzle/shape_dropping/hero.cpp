/*
 * Gives a piece the picture of its gid and turns its physics body in quarter turns.
 */
#include "games/puzzle/shape_dropping/hero.h"

namespace shape_dropping {

Game24Hero::Game24Hero(std::uint32_t gid)
    : Sprite("game24_shape_" + std::to_string(gid) + ".png"), gid_(gid) {}

void Game24Hero::turn() {
    // Box2D angles grow counterclockwise, so Right is minus a quarter turn.
    constexpr float angles[]{0, -b2_pi / 2, b2_pi, b2_pi / 2};
    // Left goes to 4 % 4 + 1 = 1, Upright again. The body must have been set before.
    direction_ = Direction(int(direction_) % 4 + 1);
    body_->SetTransform(body_->GetPosition(), angles[int(direction_) - 1]);
}

}  // namespace shape_dropping
