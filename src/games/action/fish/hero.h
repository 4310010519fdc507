#pragma once

#include "engine/scene/sprite.h"
#include "games/kit/clock.h"
#include "games/kit/physics_stage.h"

namespace fish {

/// The fish that the player steers. At level L it may eat the kinds up to L.
class Game4Hero : public engine::Sprite {
public:
    static constexpr int highestLevel = 5;

    using Sprite::Sprite;
    static std::shared_ptr<Game4Hero> createtHero(const std::string& picture) {
        return std::make_shared<Game4Hero>(picture);
    }
    /// Gives it a body where it stands.
    void enter(kit::PhysicsStage& stage);

    int level() const { return level_; }
    int score() const { return score_; }
    kit::PlayState state() const { return state_; }
    bool isWudi() const { return isWudi_; }
    bool canEat(int kind) const { return level_ >= kind; }
    /// The factor on the design scale at its level.
    float levelScale() const;

    void runAnim();
    /// Sets off towards a point of the sea, and swims on past it until told otherwise.
    void moveToPoint(engine::Vec2 target);
    void stopMove() { body_->SetLinearVelocity(b2Vec2_zero); }

    void addScore(int points) { score_ += points; }
    /// Whether it has eaten enough for the next level.
    bool isUpdate() const;
    void grow();

    /// Wins even after `die`: what it swallowed in its last moment counts.
    void win();
    void die();

    void heroBlink(engine::Seconds duration, int times);
    /// Invincible for `duration` from now, however much was left of an earlier spell.
    void heroBlinkAndWudi(engine::Seconds duration, int times);

private:
    float radius() const;

    b2Body* body_ = nullptr;
    int level_ = 1;
    int score_ = 0;
    kit::PlayState state_ = kit::PlayState::Running;
    bool isWudi_ = false;
    /// Unlike the state, a late win does not undo it.
    bool wasEaten_ = false;
};

}  // namespace fish
