#pragma once

#include "engine/scene/sprite.h"
#include "games/action/fish/sea.h"
#include "games/kit/physics_stage.h"

namespace fish {

struct Species {
    /// Of its pictures, and the factor on the design scale that they are shown at.
    ui::Vec2 size;
    float scale;
    /// How much of the picture the body takes up, each way.
    float shapeFactor;
    bool isRound;
    int point;
    /// Of the bones that it leaves.
    float dieScale;
    int frames = 4;
};

/// A fish of the sea. Its kind, from 1 to 6, is also the level that the hero needs to eat it.
class Game4Enemy : public engine::Sprite {
public:
    static constexpr int kindCount = 6;

    Game4Enemy(const std::string& picture, int kind);
    static std::shared_ptr<Game4Enemy> createtEnemy(const std::string& picture, int kind) {
        return std::make_shared<Game4Enemy>(picture, kind);
    }
    static std::string picturePrefix(int kind) { return "game4_enemy" + std::to_string(kind) + "_"; }
    /// Gives it a body where it stands.
    void enter(kit::PhysicsStage& stage);

    int kind() const { return kind_; }
    const Species& species() const;
    b2Body& body() const { return *body_; }

    void runAnim();
    void moveRandom();
    /// One tick of its life: it comes back into the sea, lies frozen or, now and then, turns.
    void swim(ui::Vec2 heroPosition, bool heroCanEatIt);
    /// Starts again when it is frozen already.
    void freeze() { frozenTicksLeft_ = frozenTicks; }

    /// The scene removes it after the step.
    bool isEaten = false;

private:
    static constexpr int frozenTicks = 400;

    void decide(ui::Vec2 heroPosition, bool heroCanEatIt);
    bool isAtHeroLeft(ui::Vec2 heroPosition) const { return position().x < heroPosition.x; }
    bool isNearHero(ui::Vec2 heroPosition) const;
    void moveLeftRandom() { moveAtRandomSlant(MoveDir::Left); }
    void moveRightRandom() { moveAtRandomSlant(MoveDir::Right); }
    void moveAtRandomSlant(MoveDir moveDir);
    void stopMove() { body_->SetLinearVelocity(b2Vec2_zero); }

    b2Body* body_ = nullptr;
    int kind_;
    MoveDir moveDir_ = MoveDir::Left;
    /// In ticks.
    int turnInterval_;
    int turnCount_ = 0;
    int frozenTicksLeft_ = 0;
    /// In metres a second.
    float speed_;
};

}  // namespace fish
