#pragma once

#include <array>

#include "games/kit/final_count.h"
#include "games/kit/level_map.h"
#include "games/kit/piece_drag.h"
#include "games/kit/timed_screen.h"
#include "games/puzzle/shape_dropping/hero.h"

namespace shape_dropping {

/// The pieces come one at a time, may be turned, and are dropped on the bases of a map. None may
/// reach the ground, and in the end none may touch the marker.
class GameSence24 : public kit::PlayScene<GameSence24, shell::Game24GateSence, kit::TimedScreen> {
public:
    bool init() override;
    void onTouchMoved(ui::Vec2 point) override { drag_.follow(point); }
    void onTouchEnded(ui::Vec2 point) override;

private:
    void onPlayTouch(ui::Vec2 point) override;
    void addControls();
    void blinkAndRemoveSelf(const std::string& name, ui::At at);
    void initPhysics();

    // Corners and heights are in design pixels.
    void loadTmxObjs(const kit::LevelMap& map);
    void addRoad(ui::Vec2 corner);
    void addHero(std::uint32_t gid, ui::Vec2 corner);
    void addTarget(float y);

    void showNext();
    void updatePerpMap();
    void runDjs();
    void runDjsCallback();
    bool isHeroContactTarget() const;
    void BeginContact(const b2Fixture& a, const b2Fixture& b);
    void update4Physics();

    kit::PhysicsStage stage_{pixelsPerMetre, {0, -10}};
    kit::PieceDrag drag_{stage_, 128};
    kit::FinalCount count_;
    std::vector<Game24Hero*> pieces_;
    /// How many have been shown.
    std::size_t currentPiece_ = 0;
    /// Shown and not yet released.
    Game24Hero* activePiece_ = nullptr;
    /// The first shows the piece that comes next.
    std::array<ui::Sprite*, 5> previewSlots_{};
    ui::Sprite* turnButton_ = nullptr;
    ui::Sprite* targetSprite_ = nullptr;
};

}  // namespace shape_dropping
