#pragma once

#include <box2d/box2d.h>

#include "engine/scene/sprite.h"
#include "games/action/maze/twins.h"
#include "games/kit/clock.h"

namespace maze {

/// Of length 1, or 0 for no direction.
engine::Vec2 unitOf(Direction direction);

/// A sprite that stands on a body.
class Piece : public engine::Sprite {
public:
    using Sprite::Sprite;

    /// Belongs to the field's world.
    b2Body* body = nullptr;

protected:
    /// `speed` grows with the window's height, whatever the direction. A static body stays put.
    void setVelocity(Direction direction, float speed) const;
};

class Hero : public Piece {
public:
    explicit Hero(const Twin& twin);

    void runAnim(Direction facing);
    /// Walks in `dir`, or stands still when there is none.
    void move() const;
    void stopMove() const { setVelocity(Direction::None, 0); }
    void die();
    void win();
    bool isPlaying() const { return state == kit::PlayState::Running; }

    kit::PlayState state = kit::PlayState::Running;
    Direction dir = Direction::None;

private:
    std::string sheet_;
};

/// A fixed hazard, a turret or a patrol.
class Enemy : public Piece {
public:
    Enemy(const Twin& twin, int kind, Direction dir);

    int kind() const { return kind_; }
    Direction dir() const { return dir_; }
    const Breed& breed() const { return twin_.breeds[kind_ - 1]; }
    bool canMove() const { return breed().speed > 0; }
    bool canFire() const { return breed().fireInterval > 0; }

    void move() const { setVelocity(dir_, breed().speed); }
    /// One physics step. True when a shot is due.
    bool advance();
    /// It has run into something that turns patrols.
    void bump();

private:
    void runAnim();
    void turnBack();

    const Twin& twin_;
    int kind_;
    Direction dir_;
    int moveCount_ = 0;
    int fireTicks_ = 0;
};

/// A turret's shot.
class EnemyButtle : public Piece {
public:
    using Piece::Piece;

    static std::shared_ptr<EnemyButtle> createtEnemyButtle(const Twin& twin, int kind);

    /// Its picture points up, so the body is turned.
    void launch(Direction direction) const;

    bool isHit = false;
};

// Each game knows the sprites under names of its own.

template <const Twin& twin>
struct HeroOf : Hero {
    HeroOf() : Hero(twin) {}
    static std::shared_ptr<HeroOf> createtHero() { return std::make_shared<HeroOf>(); }
};

template <const Twin& twin>
struct EnemyOf : Enemy {
    EnemyOf(int kind, Direction dir) : Enemy(twin, kind, dir) {}

    /// Null for an id that stands for no monster.
    static std::shared_ptr<EnemyOf> createtEnemy(unsigned tileId) {
        if (tileId < twin.firstMonsterId) return nullptr;
        const unsigned index = tileId - twin.firstMonsterId;
        if (index / 2 >= twin.breeds.size()) return nullptr;
        return std::make_shared<EnemyOf>(index / 2 + 1, twin.breeds[index / 2].facings[index % 2]);
    }
};

using Game603Hero = HeroOf<coinMaze>;
using Game603Enemy = EnemyOf<coinMaze>;
using Game603EnemyButtle = EnemyButtle;

using Game12Hero = HeroOf<mazeEscape>;
using Game12Enemy = EnemyOf<mazeEscape>;
using Game12EnemyButtle = EnemyButtle;

}  // namespace maze
