/*
 * Builds the sea from the level map, starts its two clocks and steers the hero by touch.
 * update4Physics runs every 0.025 s and moves the sea, while tick runs once a second, releases
 * items and notices when the hero has won or died. over_ then stops both and sends touches to the
 * result panel. Touches arrive in window coordinates and need toSea before they mean a place in
 * the layer.
 */
#include "games/action/fish/scene.h"

#include <charconv>

#include "ui/effects.h"
#include "ui/random.h"
#include "ui/sound.h"

namespace fish {
namespace {

// Items come after 45, 90, 135 seconds of play, and so on.
constexpr int secondsPerItem = 45;

/// 0 when the map gives none.
int targetScoreOf(const kit::LevelMap& map) {
    const auto& objects = map.tiles().objectGroup("money")->objects;
    if (objects.empty() || !objects.front().contains("type")) return 0;
    const std::string& digits = objects.front().at("type");
    int target = 0;
    // Text that does not start with a number leaves target at 0, and reading stops at the first
    // character that is not a digit.
    std::from_chars(digits.data(), digits.data() + digits.size(), target);
    return target;
}

}  // namespace

bool GameSence4::init() {
    ui::playMusic("bgmusic_game4.mp3", 0.5f);
    ui::picture(*this, "game4_gamebg.png", {.at = {0, 0}, .z = -1, .anchor = {0, 0}});
    // Made before the map is opened, so that the back button also works on a refused level.
    scoreBoard_ = &addChild(std::make_shared<ScoreBoard>(), 3);
    const auto map = kit::LevelMap::open({.prefix = "game4_gate",
                                          .tileSize = 40,
                                          .layers = {"heros", "enemys"},
                                          .singles = {"heros"},
                                          .objectGroups = {"money"}},
                                         id);
    if (!map) {
        refuseLevel();
        return true;
    }
    initPhysics();
    loadTmxObjs(*map);
    // The clocks start only after loading, because both callbacks use hero_ without a check.
    every(1s, [this] { tick(); });
    every(stepTime, [this] { update4Physics(); });
    return true;
}

void GameSence4::initPhysics() {
    const auto [width, height] = mapSize();
    // The hero is kept out of the band that the score board covers.
    const float ceiling = height - 160 * ui::designScale().y;
    // Floor, ceiling, left and right. They hold back the hero, while the fish and items, being
    // sensors, pass through.
    stage_.addEdge({0, 0}, {width, 0});
    stage_.addEdge({0, ceiling}, {width, ceiling});
    stage_.addEdge({0, 0}, {0, height});
    stage_.addEdge({width, 0}, {width, height});
    stage_.onBeginContact([this](b2Fixture& a, b2Fixture& b) { BeginContact(a, b); });
}

void GameSence4::loadTmxObjs(const kit::LevelMap& map) {
    map.scan([this](const kit::LevelMap::Tile& tile) {
        if (tile.layer == "heros") {
            addHero(tile.corner);
        } else if (tile.gid <= Game4Enemy::kindCount) {
            addEnemy(int(tile.gid), tile.corner);
        }
    });
    targetScore_ = targetScoreOf(map);
}

void GameSence4::addHero(ui::Vec2 corner) {
    const auto hero = Game4Hero::createtHero("game4_hero_1.png");
    // Moves from the corner to the centre of the hero at level 1: 150 * 0.3 / 2 = 22.5 and 113 *
    // 0.3 / 2 = 16.95.
    hero_ = &ui::place(*this, hero, {ui::design(corner + ui::Vec2{22.5f, 16.95f}), hero->levelScale(), 2});
    hero_->enter(stage_);
    hero_->runAnim();
}

void GameSence4::addEnemy(int kind, ui::Vec2 corner) {
    const auto enemy = Game4Enemy::createtEnemy(ui::numbered(Game4Enemy::picturePrefix(kind), 1), kind);
    const Species& species = enemy->species();
    // Half the drawn size leads from corner to centre: for kind 2, 52 * 0.8 / 2 = 20.8 across and
    // 16 up.
    ui::place(*this, enemy, {ui::design(corner + species.size * (species.scale / 2)), species.scale, 1});
    // The body is made where the sprite stands, so placing comes first; moveRandom needs the body,
    // so it comes after.
    enemy->enter(stage_);
    enemy->runAnim();
    enemy->moveRandom();
    // A plain pointer that does not keep the fish alive, so the entry must go when the fish is
    // removed, as updateEnemies sees to.
    enemies_.push_back(enemy.get());
}

void GameSence4::addEat() {
    // Gives 1 or 2, the values of Freeze and Invincibility, with equal chance.
    const auto type = ItemType(ui::randomBelow(2) + 1);
    const ui::Vec2 place = newItemPlace();
    const auto item =
        Game4Eat::createtEat(type == ItemType::Freeze ? "game4_eat_time.png" : "game4_eat_wudi.png", type);
    ui::place(*this, item, {place, ui::Scale::byWidth(0.5f), 1});
    item->enter(stage_);
    item->moveToUp();
    items_.push_back(item.get());
}

void GameSence4::tick() {
    if (over_) return;
    // The outcome is noticed up to a second late, and the sea moves on until then, which leaves
    // time for the last animations.
    if (hero_->state() != kit::PlayState::Running) return showResult(hero_->state() == kit::PlayState::Won);
    if (++gameSeconds_ % secondsPerItem == 0) addEat();
}

void GameSence4::showResult(bool won) {
    // Also stops the scrolling, so the shift handed to the panel below stays right for as long as
    // it is shown.
    over_ = true;
    if (won) level().recordWin();
    result_.show(*this, kit::ResultPanel::outcomeOf(won, level().isLast()), {.shift = toSea({0, 0})});
}

void GameSence4::onTouchBegan(ui::Vec2 point) {
    // The panel lies in the sea's coordinates and needs the point converted; the score board takes
    // it as it comes.
    if (over_) return result_.act(*this, toSea(point));
    if (scoreBoard_->backButtonHolds(point)) return keyback();
    onTouchMoved(point);
}

void GameSence4::onTouchMoved(ui::Vec2 point) {
    // The test also covers a refused level, where there is no hero.
    if (isPlaying()) hero_->moveToPoint(toSea(point));
}

void GameSence4::onTouchEnded(ui::Vec2) {
    if (isPlaying()) hero_->stopMove();
}

}  // namespace fish
