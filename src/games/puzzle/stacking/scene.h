#pragma once

#include "games/kit/final_count.h"
#include "games/kit/piece_drag.h"
#include "games/kit/timed_screen.h"
#include "games/puzzle/stacking/shapes.h"

namespace stacking {

/// The pieces come one at a time and are piled on a few platforms. None may touch the floor.
class GameSence13 : public kit::PlayScene<GameSence13, shell::Game13GateSence, kit::TimedScreen> {
public:
    bool init() override;
    void onTouchMoved(ui::Vec2 point) override { drag_.follow(point); }
    void onTouchEnded(ui::Vec2 point) override;

private:
    void onPlayTouch(ui::Vec2 point) override;
    void initPhysics();
    void addFloorBody();
    void initGateInfo(int number);
    b2Body& addStaticBody(int number, ui::At at);
    void showNext();
    void runGameWinDjs();
    void BeginContact(const b2Body* a, const b2Body* b);
    void update4Physics();

    kit::PhysicsStage stage_{pixelsPerMetre, {0, -4}};
    kit::PieceDrag drag_{stage_, -110};
    kit::FinalCount count_;
    b2Body* floorBody_ = nullptr;
    std::vector<b2Body*> pieces_;
    /// How many have been shown.
    std::size_t currentPiece_ = 0;
    /// Shown and not yet released.
    b2Body* activePiece_ = nullptr;
};

}  // namespace stacking
