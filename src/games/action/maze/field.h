#pragma once

#include "games/action/maze/sprites.h"
#include "games/kit/level_map.h"
#include "games/kit/physics_stage.h"
#include "ui/nodes.h"

namespace maze {

/// What a fixture belongs to, carried as its group index.
enum class Group { Edge = 0, Wall = 1, Monster = 2, Hero = 3, Coin = 4, Shot = 5, Exit = 6 };

/// The world of one level: walls, hero, monsters and shots, and what happens when they meet.
/// The goal is the game's own affair. Places and sizes are in design pixels.
class Field {
public:
    Field(engine::Node& screen, const Twin& twin);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    void addRoad(const kit::LevelMap::Tile& tile);
    void addHero(std::shared_ptr<Hero> hero, ui::Vec2 centre);
    /// Does nothing without a monster.
    void addEnemy(std::shared_ptr<Enemy> monster, ui::Vec2 corner);
    /// Something that the hero walks over, whose picture has that size before it is scaled.
    void addCoin(std::shared_ptr<Piece> coin, ui::Vec2 corner, engine::Size picture, float scale);
    /// A picture that fills a fixed box. Only walls are solid.
    ui::Sprite& addBlock(const std::string& picture, const engine::Rect& area, float scale, Group group);

    /// Called from inside a step when the living hero touches a coin, so it may only take note.
    void onCoinTouched(std::function<void(Piece&)> rule) { coinRule_ = std::move(rule); }
    /// One physics step. `checkGoal` runs while the hero is playing, once it has been steered.
    void step(const std::function<void()>& checkGoal);

    /// Null until it is added.
    Hero* hero() const { return hero_; }
    kit::PhysicsStage& stage() { return stage_; }

private:
    void addBody(Piece& piece, b2BodyType type, const b2Shape& shape, Group group);
    void enemyFire(const Enemy& monster);
    void removeSpentShots();
    void puff(ui::Vec2 point, float scale);

    void BeginContact(b2Fixture& a, b2Fixture& b);
    void monsterMeets(Enemy& monster, Group other);
    void shotMeets(EnemyButtle& shot, Group other);
    void killHero();

    engine::Node& screen_;
    const Twin& twin_;
    kit::PhysicsStage stage_{tileSize, {0, 0}};
    Hero* hero_ = nullptr;
    std::vector<Enemy*> monsters_;
    std::vector<EnemyButtle*> shots_;
    std::function<void(Piece&)> coinRule_;
};

}  // namespace maze
