/*
 * Gives each fish its figures, its body and its way of swimming. enter must come before any
 * movement, since steering goes through body_. After that swim runs once per physics tick and does
 * one of three things: brings the fish back into the sea, holds it frozen, or counts towards its
 * next turn. Turns end in moveAtRandomSlant, which sets direction, velocity and picture together.
 */
#include "games/action/fish/enemy.h"

#include <array>

#include "ui/effects.h"
#include "ui/random.h"

namespace fish {
namespace {

// Row 0 is kind 1, and so on; the order of the rows decides which fish is which.
constexpr std::array<Species, Game4Enemy::kindCount> allSpecies{{
    // size, scale, shape factor, round, point, scale of the bones
    {{38, 20}, 0.8f, 0.8f, false, 1, 0.2f},
    {{52, 40}, 0.8f, 0.7f, true, 3, 0.25f},
    {{88, 84}, 0.6f, 0.8f, true, 5, 0.35f},
    {{116, 60}, 0.95f, 0.7f, false, 10, 0.5f},
    {{144, 54}, 1, 0.65f, false, 20, 0.6f},
    // The shark is never eaten, and has three frames.
    {{186, 92}, 0.9f, 0.8f, false, 0, 1, 3},
}};

}  // namespace

// A turn falls due every 80 to 160 ticks, which is 2 to 4 seconds at the scene's step of 0.025 s.
// The speed is 0.8 to 1.6 times the design scale. The random spread keeps the fish from turning in
// unison.
Game4Enemy::Game4Enemy(const std::string& picture, int kind)
    : Sprite(picture),
      kind_(kind),
      turnInterval_(ui::randomBelow(81) + 80),
      speed_(float(ui::randomBelow(9) + 8) * 0.1f * ui::designScale().x) {}

const Species& Game4Enemy::species() const {
    return allSpecies[kind_ - 1];
}

void Game4Enemy::enter(kit::PhysicsStage& stage) {
    body_ = &stage.addBody(*this, b2_dynamicBody);
    body_->SetFixedRotation(true);
    // Half sides of the body as drawn, less its fringes: kind 1 gets 38 * 0.8 * 0.8 / 2 = 12.16 by
    // 6.4 design units before the change to metres.
    const b2Vec2 half =
        stage.toMetres(ui::design(species().size) * (species().shapeFactor * species().scale / 2));
    // A sensor reports contacts but is not pushed back, so fish pass through the hero and the
    // edges of the sea. That is why swim has to fetch them back.
    const kit::Material flesh{.friction = 1, .density = 0.5f, .group = int(Group::Enemy), .isSensor = true};
    if (species().isRound) {
        kit::addFixture(*body_, kit::disc((half.x + half.y) / 2), flesh);
    } else {
        kit::addFixture(*body_, kit::box(half), flesh);
    }
}

void Game4Enemy::runAnim() {
    ui::animateForever(*this, ui::frames(picturePrefix(kind_), species().frames), 0.2s);
}

void Game4Enemy::swim(ui::Vec2 heroPosition, bool heroCanEatIt) {
    if (isOutOfSea(position())) {
        // Sprites are placed in pixels and bodies in metres. Moving the body leaves its velocity
        // alone, so the fish swims on as before.
        const ui::Vec2 metres = getNewPositio(moveDir_) / pixelsPerMetre;
        body_->SetTransform({metres.x, metres.y}, 0);
        turnCount_ = 0;
    } else if (frozenTicksLeft_ > 0) {
        // turnCount_ stands still meanwhile, so after thawing the fish rests until its next turn
        // falls due.
        stopMove();
        --frozenTicksLeft_;
    } else if (++turnCount_ == turnInterval_) {
        decide(heroPosition, heroCanEatIt);
        turnCount_ = 0;
    }
}

// Within 150 design units, a fish to the left of the hero turns left if it can be eaten and right
// if it cannot. Farther away it keeps its direction and only draws a new slant.
void Game4Enemy::decide(ui::Vec2 heroPosition, bool heroCanEatIt) {
    if (!isNearHero(heroPosition)) return moveAtRandomSlant(moveDir_);
    // Prey flees and a hunter gives chase.
    isAtHeroLeft(heroPosition) == heroCanEatIt ? moveLeftRandom() : moveRightRandom();
}

bool Game4Enemy::isNearHero(ui::Vec2 heroPosition) const {
    return (position() - heroPosition).length() <= 150 * ui::designScale().x;
}

void Game4Enemy::moveRandom() {
    ui::randomBelow(2) == 1 ? moveRightRandom() : moveLeftRandom();
}

void Game4Enemy::moveAtRandomSlant(MoveDir moveDir) {
    // The slanted ways are about as fast as the level one: 0.75 both ways has a length of 1.06.
    // They are written for swimming right, and x is negated for left.
    constexpr ui::Vec2 slants[]{{1, 0}, {0.75f, 0.75f}, {0.75f, -0.75f}};
    const ui::Vec2 velocity = slants[ui::randomBelow(3)] * speed_;
    moveDir_ = moveDir;
    body_->SetLinearVelocity({moveDir == MoveDir::Right ? velocity.x : -velocity.x, velocity.y});
    setFlippedX(moveDir == MoveDir::Right);
}

}  // namespace fish
