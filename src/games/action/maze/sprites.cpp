/*
 * Gives the hero, the monsters and the turrets' shots their pictures, speeds and reactions.
 * Movement is a velocity set on the body, so a piece needs its body before it can move, stop or be
 * launched. The field drives them: it advances each monster once a step and moves the hero while
 * he is playing, and a contact may bump a monster or kill the hero.
 */
#include "games/action/maze/sprites.h"

#include "ui/effects.h"

namespace maze {
namespace {

using engine::SpriteFrame;

// In metres a second.
constexpr float heroSpeed = 3.5f;
constexpr float shotSpeed = 6;

Direction oppositeOf(Direction direction) {
    using enum Direction;
    // Looked up in the order None, Left, Right, Up, Down, which the tables in heroFrames, unitOf
    // and launch share; a change to the enum has to reach them all.
    return std::array{None, Right, Left, Down, Up}[int(direction)];
}

/// A row of the sheet.
std::vector<SpriteFrame> heroFrames(const std::string& sheet, Direction facing) {
    const float top = std::array{0.f, 35.f, 69.f, 103.f, 0.f}[int(facing)];
    const auto frame = [&](float column) {
        return SpriteFrame::cut(sheet, {column * heroSide, top, heroSide, heroSide});
    };
    return {frame(0), frame(1), frame(2)};
}

std::string sheetOf(const Twin& twin) {
    return twin.prefix + "heroanim.png";
}

std::vector<SpriteFrame> monsterFrames(const Twin& twin, int kind, Direction facing) {
    const Breed& breed = twin.breeds[kind - 1];
    const std::string side = action::nameOf(breed.looksOneWay ? Direction::Left : facing);
    return ui::frames(ui::numbered(twin.prefix + "enemy", kind, "_" + side + "_"), breed.frames);
}

}  // namespace

engine::Vec2 unitOf(Direction direction) {
    constexpr engine::Vec2 units[]{{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    return units[int(direction)];
}

void Piece::setVelocity(Direction direction, float speed) const {
    const engine::Vec2 velocity = unitOf(direction) * (speed * ui::designScale().y);
    body->SetLinearVelocity({velocity.x, velocity.y});
}

Hero::Hero(const Twin& twin)
    : Piece(heroFrames(sheetOf(twin), Direction::Down).front()), sheet_(sheetOf(twin)) {
    runAnim(Direction::Down);
}

void Hero::runAnim(Direction facing) {
    ui::animateForever(*this, heroFrames(sheet_, facing), 0.25s);
}

void Hero::move() const {
    setVelocity(dir, heroSpeed);
}

void Hero::die() {
    state = kit::PlayState::Lost;
    stopMove();
    setVisible(false);
}

void Hero::win() {
    state = kit::PlayState::Won;
    stopMove();
}

Enemy::Enemy(const Twin& twin, int kind, Direction dir)
    : Piece(monsterFrames(twin, kind, dir).front()), twin_(twin), kind_(kind), dir_(dir) {
    runAnim();
}

void Enemy::runAnim() {
    ui::animateForever(*this, monsterFrames(twin_, kind_, dir_), 0.2s);
}

bool Enemy::advance() {
    if (canMove()) {
        move();
        ++moveCount_;
    }
    // Also keeps an interval of 0 out of the remainder below. With 240, the first shot comes on
    // the 240th step and the next one 240 steps later.
    if (!canFire()) return false;
    fireTicks_ = (fireTicks_ + 1) % breed().fireInterval;
    return fireTicks_ == 0;
}

void Enemy::bump() {
    // The count restarts at each turn, so with a limit of 20 a patrol has to have moved for 21
    // steps before a contact turns it again.
    if (canMove() && moveCount_ > twin_.stepsBetweenTurns) turnBack();
}

void Enemy::turnBack() {
    moveCount_ = 0;
    dir_ = oppositeOf(dir_);
    move();
    runAnim();
}

std::shared_ptr<EnemyButtle> EnemyButtle::createtEnemyButtle(const Twin& twin, int kind) {
    return std::make_shared<EnemyButtle>(ui::numbered(twin.prefix + "enemy", kind, "_buttle.png"));
}

void EnemyButtle::launch(Direction direction) const {
    // Box2D angles grow anticlockwise, so Left is a quarter turn from up. SetTransform is not
    // allowed while the world steps, so a shot cannot be launched from a contact.
    const float angle = std::array{0.f, b2_pi / 2, -b2_pi / 2, 0.f, b2_pi}[int(direction)];
    body->SetTransform(body->GetPosition(), angle);
    setVelocity(direction, shotSpeed);
}

}  // namespace maze
