#pragma once

#include "games/kit/physics_stage.h"

namespace kit {

/// Carries a piece above or below the finger, which would hide it. The piece keeps its angle until
/// it is let go.
class PieceDrag {
public:
    /// `rise` is how far above the finger the piece hangs, in design pixels.
    PieceDrag(PhysicsStage& stage, float rise) : stage_(stage), rise_(rise) {}

    /// Gives a sprite the body of a piece: solid, but still until it is grabbed.
    b2Body& addPiece(engine::Node& sprite, const b2Shape& shape, const Material& material);

    /// False when the finger misses the piece or holds one already.
    bool grab(b2Body& piece, engine::Vec2 finger);
    void follow(engine::Vec2 finger);
    /// False when nothing was held.
    bool release();

private:
    PhysicsStage& stage_;
    float rise_;
};

}  // namespace kit
