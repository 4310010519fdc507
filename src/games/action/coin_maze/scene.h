#pragma once

#include "games/action/coin_maze/coin.h"
#include "games/action/maze/arrows.h"
#include "games/action/maze/field.h"
#include "games/kit/play_scene.h"

namespace coin_maze {

/// The hero gathers coins among monsters until they are worth enough. The result has no buttons:
/// the scene goes back to the list by itself.
class Game603GameSence : public kit::PlayScene<Game603GameSence, shell::Game603GateSence> {
public:
    bool init() override;
    void onTouchBegan(ui::Vec2 point) override;
    void onTouchEnded(ui::Vec2 point) override;

private:
    ui::Label& addCounter(const std::string& badge, int value, ui::At at);
    void initPhysics();
    void loadTmxObjs(const kit::LevelMap& map);
    void addEat(const kit::LevelMap::Tile& tile);

    void update4Physics();
    void checkMoney();
    void collectEatenCoins();
    void tick();
    void showResult(bool won);
    /// There is a level, and no result yet.
    bool isLive() const { return field_.hero() && !won_.has_value(); }

    maze::Field field_{*this, maze::coinMaze};
    std::optional<maze::Arrows> arrows_;
    std::vector<Game603Eat*> coins_;
    ui::Sprite* backButton_ = nullptr;
    ui::Label* moneyLabel_ = nullptr;
    int money_ = 0;
    /// Counted unseen.
    int secondsLeft_ = 6000;
    /// Empty until the result is shown.
    std::optional<bool> won_;
    int ticksAfterResult_ = 0;
};

}  // namespace coin_maze
