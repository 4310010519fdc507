#pragma once

#include "engine/scene/sprite.h"
#include "games/puzzle/shape_dropping/shapes.h"

namespace shape_dropping {

/// A piece.
class Game24Hero : public engine::Sprite {
public:
    /// The quarter turn that a piece is in, clockwise.
    enum class Direction { Upright = 1, Right = 2, UpsideDown = 3, Left = 4 };

    static std::shared_ptr<Game24Hero> createtHero(std::uint32_t gid) {
        return std::make_shared<Game24Hero>(gid);
    }
    explicit Game24Hero(std::uint32_t gid);

    std::uint32_t gid() const { return gid_; }
    b2Body& body() const { return *body_; }
    void setBody(b2Body& body) { body_ = &body; }

    /// A further quarter turn clockwise. The picture follows at the next step.
    void turn();

private:
    std::uint32_t gid_;
    Direction direction_ = Direction::Upright;
    b2Body* body_ = nullptr;
};

}  // namespace shape_dropping
