/*
 * Plays one level: the map's tiles fill the field, the arrows steer the hero, and a timer steps
 * the physics. At each step the clock's state is copied to the hero, the field runs, and the
 * hero's outcome goes back to the clock, which shows it at its next tick. Leaving the screen wins;
 * a monster, a shot or the end of the time loses.
 */
#include "games/action/maze_escape/scene.h"

#include "ui/effects.h"
#include "ui/sound.h"

namespace maze_escape {
namespace {

const kit::LevelMap::Needs mapNeeds{
    .prefix = "game12_gate", .tileSize = maze::tileSize, .layers = {"walls", "enemys", "exits"}};

}  // namespace

bool GameSence12::init() {
    addFrame({});
    arrows_.emplace(*this, maze::mazeEscape);

    const auto map = kit::LevelMap::open(mapNeeds, level().number);
    if (!map) {
        // No step gets scheduled and the hero stays null, which is why the touch handlers check
        // for him.
        refuseLevel();
        return true;
    }
    loadTmxObjs(*map);
    every(maze::mazeEscape.step, [this] { update4Physics(); });
    return true;
}

void GameSence12::loadTmxObjs(const kit::LevelMap& map) {
    map.scan([this](const kit::LevelMap::Tile& tile) {
        if (tile.layer == "walls") {
            field_.addRoad(tile);
        } else if (tile.layer == "enemys") {
            field_.addEnemy(maze::Game12Enemy::createtEnemy(tile.gid), tile.corner);
        } else {
            addExit(tile.corner);
        }
    });
    // The hero starts at the same place on every map.
    const ui::Vec2 corner{45, float(map.rows() * maze::tileSize - 195)};
    // The corner is 3 tiles from the left and 13 below the top of the map, as 45 and 195 are in
    // tiles of 15. Half a scaled frame leads from there to the centre.
    const float half = maze::heroSide * maze::mazeEscape.heroScale / 2;
    field_.addHero(maze::Game12Hero::createtHero(), corner + ui::Vec2{half, half});
}

// The marker only shows the way: it is the edge of the screen that wins.
void GameSence12::addExit(ui::Vec2 corner) {
    field_.addBlock("game12_game_exit.png", {corner.x, corner.y, 52, 54}, 1, maze::Group::Exit)
        .run(ui::act::blink(5s, 12));
}

void GameSence12::onPlayTouch(ui::Vec2 point) {
    if (field_.hero()) arrows_->press(point, *field_.hero());
}

void GameSence12::onTouchEnded(ui::Vec2 point) {
    if (field_.hero() && !clock().isOver()) arrows_->release(point, *field_.hero());
}

void GameSence12::update4Physics() {
    if (clock().isOver()) return;
    maze::Hero& hero = *field_.hero();
    // The time may have run out since the last step.
    hero.state = clock().state();
    field_.step([this] { checkEscape(); });
    if (hero.state == kit::PlayState::Won) clock().win();
    if (hero.state == kit::PlayState::Lost) clock().lose();
}

void GameSence12::checkEscape() {
    const auto [x, y] = field_.hero()->position();
    // The hero's centre has to reach the edge, and the top edge is not tested.
    if (y > 0 && x > 0 && x < engine::winSize().width) return;
    ui::playEffect("ef_win.mp3");
    field_.hero()->win();
}

}  // namespace maze_escape
