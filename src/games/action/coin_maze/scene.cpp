/*
 * Plays one round: init builds the screen, loads the map and starts two timers. The fast one steps
 * the field and then pays for the coins that were touched; the one-second one counts down, looks
 * at the hero's state to end the round, and later leaves the scene. Setting won_ makes isLive
 * false, which shuts off touches and physics while the second timer runs on.
 */
#include "games/action/coin_maze/scene.h"

#include "ui/effects.h"
#include "ui/sound.h"

namespace coin_maze {
namespace {

// Equal to 39 plain coins at 10 each, or fewer coins with treasures among them.
constexpr int target = 390;
constexpr int resultSeconds = 3;

const kit::LevelMap::Needs mapNeeds{.prefix = "game603_gate",
                                    .tileSize = maze::tileSize,
                                    .layers = {"walls", "heros", "enemys", "eats"},
                                    .singles = {"heros"}};

}  // namespace

bool Game603GameSence::init() {
    ui::playMusic("game603_bgmusic_game.mp3", 0.5f);
    ui::background(*this, "game603_gamebg.png");
    backButton_ = &ui::picture(*this, "btn_fallback.png", {{91, 88}, 0.7});
    addCounter("game603_game_target.png", target, {33, 89});
    moneyLabel_ = &addCounter("game603_game_money.png", money_, {67, 89});
    arrows_.emplace(*this, maze::coinMaze);

    const auto map = kit::LevelMap::open(mapNeeds, level().number);
    // The scene still counts as built, but it has no hero and no timers, so isLive stays false and
    // touches do nothing.
    if (!map) {
        refuseLevel();
        return true;
    }
    initPhysics();
    loadTmxObjs(*map);
    every(1s, [this] { tick(); });
    every(maze::coinMaze.step, [this] { update4Physics(); });
    return true;
}

ui::Label& Game603GameSence::addCounter(const std::string& badge, int value, ui::At at) {
    ui::picture(*this, badge, {at, 0.65});
    return ui::number(*this, value, {.size = 44}, {at.point + ui::design({21, 0}), 0.5});
}

void Game603GameSence::initPhysics() {
    const auto addEdge = [this](ui::Vec2 from, ui::Vec2 to) {
        field_.stage().addEdge(ui::design(from), ui::design(to));
    };
    const auto [width, height] = ui::designSize;
    for (const float y : {22.f, height - 118}) addEdge({0, y}, {width, y});
    for (const float x : {30.f, width - 18}) addEdge({x, 0}, {x, height});
    // Only a mark is set here, so a second contact changes nothing; collectEatenCoins pays for the
    // coin and removes it once the step is over. The cast holds because addEat puts only this type
    // into the field.
    field_.onCoinTouched([](maze::Piece& coin) { static_cast<Game603Eat&>(coin).isEaten = true; });
}

void Game603GameSence::loadTmxObjs(const kit::LevelMap& map) {
    map.scan([this](const kit::LevelMap::Tile& tile) {
        if (tile.layer == "walls") {
            field_.addRoad(tile);
        } else if (tile.layer == "heros") {
            // The hero is placed by its middle, half a side in from the tile's corner.
            field_.addHero(maze::Game603Hero::createtHero(),
                           tile.corner + ui::Vec2{maze::heroSide, maze::heroSide} / 2);
        } else if (tile.layer == "enemys") {
            field_.addEnemy(maze::Game603Enemy::createtEnemy(tile.gid), tile.corner);
        } else {
            addEat(tile);
        }
    });
}

void Game603GameSence::addEat(const kit::LevelMap::Tile& tile) {
    const auto coin = Game603Eat::createtEat(tile.gid);
    field_.addCoin(coin, tile.corner, coin->type().picture, coin->type().scale);
    // A plain pointer, dropped from the list in the same pass that takes the coin off the stage.
    coins_.push_back(coin.get());
}

void Game603GameSence::onTouchBegan(ui::Vec2 point) {
    if (!isLive()) return;
    if (ui::hits(backButton_, point)) return keyback();
    arrows_->press(point, *field_.hero());
}

void Game603GameSence::onTouchEnded(ui::Vec2 point) {
    if (isLive()) arrows_->release(point, *field_.hero());
}

void Game603GameSence::update4Physics() {
    if (!isLive()) return;
    // Coins touched in this step are paid for only after it returns, so a check made during the
    // step sees the money from before them.
    field_.step([this] { checkMoney(); });
    collectEatenCoins();
}

// This does not end the round itself: tick finds the hero's new state within a second and shows
// the result.
void Game603GameSence::checkMoney() {
    if (money_ < target) return;
    ui::playEffect("game603_ef_win.mp3");
    ui::moveUpAndRemovSelf(*this, "game603_point_enough.png", {50, 50}, 0.8);
    field_.hero()->win();
}

void Game603GameSence::collectEatenCoins() {
    std::erase_if(coins_, [this](const Game603Eat* coin) {
        if (!coin->isEaten) return false;
        ui::playEffect("game603_ef_eat.mp3");
        money_ += coin->getMoney();
        moneyLabel_->setText(std::to_string(money_));
        ui::moveUpAndRemovSelf(*this, ui::numbered("game603_point_add_", coin->getMoney()), coin->position(),
                               0.45);
        // Comes after the worth and position have been read, because the coin is not to be used
        // once it has left the stage.
        field_.stage().remove(*coin->body);
        return true;
    });
}

// Unlike the kit's clock, this one counts before it looks at the hero, and ends the round at 0 at once.
void Game603GameSence::tick() {
    if (won_.has_value()) {
        // Three ticks after the result, the scene leaves. Testing for equality makes that happen
        // once, even if more ticks follow.
        if (++ticksAfterResult_ == resultSeconds) returnToList(*won_, ui::Transition::SplitColumns);
        return;
    }
    // The clock sounds on each tick from 9 down to 0.
    if (--secondsLeft_ <= 9) ui::playEffect("game603_ef_clock.mp3");
    if (secondsLeft_ == 0) return showResult(false);
    if (!field_.hero()->isPlaying()) showResult(field_.hero()->state == kit::PlayState::Won);
}

void Game603GameSence::showResult(bool won) {
    // Set first, so that the round is closed before anything is shown.
    won_ = won;
    if (won) level().recordWin();
    ui::picture(*this, "game603_resultbg.png", {.z = 3});
    ui::playEffect(won ? "game603_game_success.mp3" : "game603_game_fail.mp3");
    const char* wonPicture = level().isLast() ? "game603_game_finish.png" : "game603_game_success.png";
    ui::tumble(ui::picture(*this, won ? wonPicture : "game603_game_fail.png", {.at = {50, 55}, .z = 3}));
}

}  // namespace coin_maze
