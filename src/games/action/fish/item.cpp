/*
 * Gives an item a random speed and a round sensor body; enter has to make the body before moveToUp
 * can set it rising.
 */
#include "games/action/fish/item.h"

#include "games/action/fish/sea.h"
#include "ui/random.h"

namespace fish {

// The speed runs from 0.8 to 1.5 times the design scale.
Game4Eat::Game4Eat(const std::string& picture, ItemType type)
    : Sprite(picture), type_(type), speed_(float(ui::randomBelow(8) + 8) * 0.1f * ui::designScale().x) {}

void Game4Eat::enter(kit::PhysicsStage& stage) {
    body_ = &stage.addBody(*this, b2_dynamicBody);
    body_->SetFixedRotation(true);
    const b2Vec2 size = stage.toMetres(ui::design({50, 50}));
    // A quarter of both sides together is the radius: 25 design units for the 50 by 50 picture.
    kit::addFixture(*body_, kit::disc((size.x + size.y) / 4),
                    {.friction = 1, .density = 0.5f, .group = int(Group::Item), .isSensor = true});
}

}  // namespace fish
