#pragma once

#include "games/action/fish/enemy.h"
#include "games/action/fish/hero.h"
#include "games/action/fish/item.h"
#include "games/action/fish/score_board.h"
#include "games/kit/level_map.h"
#include "games/kit/play_scene.h"
#include "games/kit/result_panel.h"

namespace fish {

/// The hero swims towards the finger, grows by eating smaller fish and wins at the level's target
/// score. The layer is the sea, and moves so that the window follows the hero.
class GameSence4 : public kit::PlayScene<GameSence4, shell::Game4GateSence> {
public:
    bool init() override;

    void onTouchBegan(ui::Vec2 point) override;
    void onTouchMoved(ui::Vec2 point) override;
    void onTouchEnded(ui::Vec2 point) override;

private:
    // Building, steering and the result, in scene.cpp

    void initPhysics();
    void loadTmxObjs(const kit::LevelMap& map);
    /// `corner` is that of a cell, in design pixels.
    void addHero(ui::Vec2 corner);
    void addEnemy(int kind, ui::Vec2 corner);
    void addEat();
    void tick();
    void showResult(bool won);
    bool isPlaying() const { return hero_ && !over_; }
    ui::Vec2 toSea(ui::Vec2 windowPoint) const { return windowPoint - position(); }

    // What happens in the sea, in play.cpp

    void update4Physics();
    void setSceneScrollPosition(ui::Vec2 heroPosition);
    void updateItems();
    void updateEnemies();
    void BeginContact(b2Fixture& a, b2Fixture& b);
    void meetEnemy(Game4Enemy& enemy);
    void takeItem(Game4Eat& item);
    void digest(const Game4Enemy& enemy);
    void heroUpdate();
    void cheer(const std::string& picture, float scale);
    void runHeroDieAnim();
    void runEnemyDieAnim(const Game4Enemy& enemy);

    static constexpr engine::Seconds stepTime = 0.025s;

    kit::PhysicsStage stage_{pixelsPerMetre, {0, 0}};
    ScoreBoard* scoreBoard_ = nullptr;
    kit::ResultPanel result_;
    /// Null when the level was refused.
    Game4Hero* hero_ = nullptr;
    std::vector<Game4Enemy*> enemies_;
    std::vector<Game4Eat*> items_;
    int targetScore_ = 0;
    int gameSeconds_ = 0;
    /// The result is shown.
    bool over_ = false;
};

}  // namespace fish
