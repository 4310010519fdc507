#pragma once

#include "engine/scene/sprite.h"
#include "games/kit/physics_stage.h"

namespace fish {

enum class ItemType { Freeze = 1, Invincibility = 2 };

/// An item that rises from the bottom of the sea.
class Game4Eat : public engine::Sprite {
public:
    Game4Eat(const std::string& picture, ItemType type);
    static std::shared_ptr<Game4Eat> createtEat(const std::string& picture, ItemType type) {
        return std::make_shared<Game4Eat>(picture, type);
    }
    /// Gives it a body where it stands.
    void enter(kit::PhysicsStage& stage);

    ItemType type() const { return type_; }
    b2Body& body() const { return *body_; }
    void moveToUp() { body_->SetLinearVelocity({0, speed_}); }

    /// It was taken or has left the sea; the scene removes it after the step.
    bool isRemoved = false;

private:
    b2Body* body_ = nullptr;
    ItemType type_;
    /// In metres a second.
    float speed_;
};

}  // namespace fish
