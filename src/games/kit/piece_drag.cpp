/*
 * Hangs one piece at a time from the finger by the stage's spring, with its rotation locked from
 * creation until release.
 */
#include "games/kit/piece_drag.h"

#include "ui/placing.h"

namespace kit {

b2Body& PieceDrag::addPiece(engine::Node& sprite, const b2Shape& shape, const Material& material) {
    b2Body& body = stage_.addBody(sprite, b2_staticBody);
    body.SetFixedRotation(true);
    addFixture(body, shape, material);
    return body;
}

bool PieceDrag::grab(b2Body& piece, engine::Vec2 finger) {
    if (stage_.isDragging() || !stage_.holds(piece, finger)) return false;
    stage_.grab(piece, finger);
    // The joint holds the piece at the touched point; raising the target at once lifts it without
    // waiting for the finger to move.
    follow(finger);
    return true;
}

void PieceDrag::follow(engine::Vec2 finger) {
    stage_.dragTo(finger + ui::design({0, rise_}));
}

bool PieceDrag::release() {
    b2Body* piece = stage_.release();
    if (piece) piece->SetFixedRotation(false);
    return piece != nullptr;
}

}  // namespace kit
