/*
 * Steers the hero, lets it grow and ends its run. enter must come first, since moving, stopping
 * and growing all use body_. win and die only settle the state and halt the hero; the scene reads
 * state() later and shows the result.
 */
#include "games/action/fish/hero.h"

#include <array>

#include "games/action/fish/sea.h"
#include "ui/effects.h"

namespace fish {
namespace {

namespace act = engine::act;

constexpr std::array<float, Game4Hero::highestLevel> scales{0.3f, 0.45f, 0.6f, 0.8f, 1};
/// The highest score of each level but the last.
constexpr std::array<int, Game4Hero::highestLevel - 1> thresholds{9, 39, 89, 189};

}  // namespace

void Game4Hero::enter(kit::PhysicsStage& stage) {
    body_ = &stage.addBody(*this, b2_dynamicBody);
    body_->SetFixedRotation(true);
    body_->SetBullet(true);
    kit::addFixture(*body_, kit::disc(radius()),
                    {.friction = 0.1f, .density = 0.1f, .group = int(Group::Hero)});
}

float Game4Hero::levelScale() const {
    return scales[level_ - 1];
}

float Game4Hero::radius() const {
    // Its fins and tail stick out of the body.
    const ui::Vec2 metres = ui::design({150, 113}) / pixelsPerMetre;
    // A quarter of width plus height is the mean radius, and 0.65 trims it to the body. At level 1
    // that is 0.25 * 0.65 * 0.3 * 263, about 12.8 design units.
    return 0.25f * 0.65f * levelScale() * (metres.x + metres.y);
}

void Game4Hero::runAnim() {
    ui::animateForever(*this, ui::frames("game4_hero_", 4), 0.2s);
}

void Game4Hero::moveToPoint(engine::Vec2 target) {
    setFlippedX(position().x > target.x);
    const engine::Vec2 way = target - position();
    // Works out the angle of the way to the target: straight right gives 0 and straight up a
    // quarter turn. Only the angle is used, so a far target is not approached any faster than a
    // near one.
    const float heading = std::atan2(way.x, -way.y) - 1.57075f;
    const float speed = 2.5f * ui::designScale().y;
    body_->SetLinearVelocity({speed * std::cos(heading), speed * std::sin(heading)});
}

bool Game4Hero::isUpdate() const {
    // At level 1 a score of 9 is not enough and 10 is. The level is tested first because the last
    // one has no threshold to look up.
    return level_ < highestLevel && score_ > thresholds[level_ - 1];
}

void Game4Hero::grow() {
    // The level changes first, as both the drawn scale and the radius of the body are derived from
    // it.
    level_ = std::min(level_ + 1, highestLevel);
    setScale(ui::Scale(levelScale()).factors);
    body_->GetFixtureList()->GetShape()->m_radius = radius();
}

void Game4Hero::win() {
    state_ = kit::PlayState::Won;
    stopMove();
}

void Game4Hero::die() {
    state_ = kit::PlayState::Lost;
    wasEaten_ = true;
    stopMove();
    // A blink that ran on would show it again.
    stopAllActions();
    setVisible(false);
}

void Game4Hero::heroBlink(engine::Seconds duration, int times) {
    // A fish swallowed in the same step as the hero's death can still make it grow and blink, and
    // the end of that blink would show the eaten hero.
    if (wasEaten_) return;
    run(act::sequence({act::blink(duration, times), act::call([this] { setVisible(true); })}));
}

void Game4Hero::heroBlinkAndWudi(engine::Seconds duration, int times) {
    // Starting afresh drops the end of an earlier spell.
    runAnim();
    isWudi_ = true;
    heroBlink(duration, times);
    // Had an earlier spell's timer survived, a 10-second spell begun 6 seconds into another would
    // end after only 4.
    run(act::sequence({act::delay(duration), act::call([this] { isWudi_ = false; })}));
}

}  // namespace fish
