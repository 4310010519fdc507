#pragma once

#include "games/kit/physics_stage.h"
#include "games/kit/timed_screen.h"
#include "games/parking/levels.h"

namespace parking {

/// Slide the cars along their lanes until the red one can drive up to the exit. Only the car under
/// the finger is a dynamic body, so it stops at the others and pushes none of them.
class GameSence34 : public kit::PlayScene<GameSence34, shell::Game34GateSence, kit::TimedScreen> {
public:
    bool init() override;
    void onTouchMoved(ui::Vec2 point) override;
    void onTouchEnded(ui::Vec2 point) override;

private:
    struct ParkedCar {
        Axis axis;
        /// Where it stood at first, in the middle of its lane.
        ui::Vec2 start;
        b2Body* body;
    };

    void initPhysics();
    void initGateInfo(int level);
    void addExit();
    void addCar(const Car& car);
    b2Body& addBody(ui::Sprite& sprite, ui::Vec2 halfExtents);

    void onPlayTouch(ui::Vec2 point) override;
    void BeginContact(const b2Body* a, const b2Body* b);
    void update4Physics();

    kit::PhysicsStage stage_{50, {0, 0}};
    std::vector<ParkedCar> cars_;
    b2Body* exit_ = nullptr;
    b2Body* hero_ = nullptr;
    Axis dragAxis_ = Axis::Vertical;
    /// A point of the line along which the held car is pulled.
    ui::Vec2 dragLine_;
};

}  // namespace parking
