#pragma once

#include "games/kit/physics_stage.h"
#include "games/kit/timed_screen.h"
#include "games/puzzle/colour_zones/levels.h"

namespace colour_zones {

/// Balls fly about a field of coloured zones, and a drag anywhere slides the gaps between the zones.
/// The level is won when every ball is in a zone of its own colour.
class GameSence35 : public kit::PlayScene<GameSence35, shell::Game35GateSence, kit::TimedScreen> {
public:
    bool init() override;
    void onTouchMoved(ui::Vec2 point) override;

private:
    struct ShownZone {
        Colour colour;
        ui::Sprite* sprite;
    };
    struct Ball {
        Colour colour;
        b2Body* body;
    };
    struct Barrier {
        BarrierKind kind;
        b2Body* body;
    };

    void initGateInfo(int level);
    void makeWallSence(int field);
    void addColorBg(const Zone& zone);
    void addWall(WallKind kind, ui::At at);
    void addMoveWall(BarrierKind kind, ui::At at);
    b2Body& addSolid(const std::string& picture, ui::At at, ui::Vec2 metres);
    void addBall(Colour colour, ui::At at);

    void onPlayTouch(ui::Vec2 point) override { lastTouch_ = point; }
    bool maySlide(BarrierKind kind, ui::Vec2 by) const;
    void onSecond() override;
    void update4Physics();
    bool isHome(const Ball& ball) const;

    kit::PhysicsStage stage_{30, {0, 0}};
    std::vector<ShownZone> zones_;
    std::vector<Ball> balls_;
    std::vector<Barrier> barrierBodies_;
    ui::Vec2 lastTouch_;
    int stepCount_ = 0;
};

}  // namespace colour_zones
