// The physics tick, and who eats whom.

#include <utility>

#include "games/action/fish/scene.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace fish {
namespace {

constexpr auto groupOf = kit::groupOf<Group>;

}  // namespace

// Contacts are reported during the step, when Box2D does not allow bodies to be destroyed. They
// therefore only mark fish and items, and the two updates after the step remove what was marked.
// Scrolling also waits for the step, to follow the hero's new position.
void GameSence4::update4Physics() {
    if (over_) return;
    stage_.step(float(stepTime.count()));
    setSceneScrollPosition(hero_->position());
    updateItems();
    updateEnemies();
}

void GameSence4::setSceneScrollPosition(ui::Vec2 heroPosition) {
    setPosition(scrollPosFor(heroPosition));
    // The board is a child of the moving layer and is shifted the opposite way to stay still in
    // the window: with the layer at x = -300 it stands at 300. This needs the layer's new
    // position, so it comes second.
    scoreBoard_->setPosition(toSea({0, 0}));
}

void GameSence4::updateItems() {
    for (Game4Eat*& item : items_) {
        if (item->isRemoved) {
            // The entry is nulled rather than erased, which would upset the loop; the nulls go at
            // the end. An item that has just left the sea is only marked here and goes on the next
            // tick.
            stage_.remove(std::exchange(item, nullptr)->body());
        } else {
            item->isRemoved = isOutOfSea(item->position());
        }
    }
    std::erase(items_, nullptr);
}

void GameSence4::updateEnemies() {
    for (Game4Enemy*& enemy : enemies_) {
        if (enemy->isEaten) {
            // Has to come before the removal, since it still reads the position and species of the
            // fish.
            digest(*enemy);
            stage_.remove(std::exchange(enemy, nullptr)->body());
        } else {
            enemy->swim(hero_->position(), hero_->canEat(enemy->kind()));
        }
    }
    std::erase(enemies_, nullptr);
}

void GameSence4::BeginContact(b2Fixture& a, b2Fixture& b) {
    // Once the hero has won or died, new contacts change nothing, but fish marked before that are
    // still digested.
    if (hero_->state() != kit::PlayState::Running) return;
    if (groupOf(a) != Group::Hero && groupOf(b) != Group::Hero) return;
    // Box2D may report the pair in either order, so the one that is not the hero is picked out
    // here.
    b2Fixture& other = groupOf(a) == Group::Hero ? b : a;
    ui::Node* node = kit::PhysicsStage::nodeOf(*other.GetBody());
    // The group set in each class's enter tells what the node is, and the casts rely on it.
    if (groupOf(other) == Group::Enemy) meetEnemy(static_cast<Game4Enemy&>(*node));
    if (groupOf(other) == Group::Item) takeItem(static_cast<Game4Eat&>(*node));
}

void GameSence4::meetEnemy(Game4Enemy& enemy) {
    // A fish too big to eat is left alone, without effect on either side, while the hero is
    // invincible.
    if (hero_->canEat(enemy.kind())) {
        enemy.isEaten = true;
    } else if (!hero_->isWudi()) {
        ui::playEffect("ef_eat_hero.mp3");
        runHeroDieAnim();
        hero_->die();
    }
}

// Both effects last 10 seconds: invincibility by the duration passed here, freezing by its 400
// ticks of 0.025 s.
void GameSence4::takeItem(Game4Eat& item) {
    ui::click();
    if (item.type() == ItemType::Invincibility) {
        hero_->heroBlinkAndWudi(10s, 50);
    } else {
        for (Game4Enemy* enemy : enemies_) enemy->freeze();
    }
    item.isRemoved = true;
}

void GameSence4::digest(const Game4Enemy& enemy) {
    const int point = enemy.species().point;
    ui::playEffect("ef_eat_enemy.mp3");
    runEnemyDieAnim(enemy);
    ui::moveUpAndRemovSelf(*this, ui::numbered("game4_point_", point), enemy.position(), 0.5);
    hero_->addScore(point);
    scoreBoard_->showScore(hero_->score(), targetScore_);
    // One level at a time is enough: a fish brings at most 20 points, and the thresholds lie at
    // least 30 apart.
    if (hero_->isUpdate()) {
        ui::playEffect("ef_update.mp3");
        heroUpdate();
    }
    // Does not ask whether the hero still lives, so a last mouthful can turn a loss into a win.
    // With a target of 0, the first fish eaten wins.
    if (hero_->score() >= targetScore_) {
        ui::playEffect("ef_enough.mp3");
        cheer("game4_enough.png", 0.8f);
        hero_->win();
    }
}

void GameSence4::heroUpdate() {
    // Comes first, because the chart and the burst below are chosen by the new level.
    hero_->grow();
    scoreBoard_->updateTop(hero_->level());
    // The board gives places in the window, while the burst is added to the sea, hence toSea.
    ui::runAnimOnce(*this, "bigboom_", 3, toSea(ScoreBoard::placeOfLevel(hero_->level())), 0.4, 0.1s);
    hero_->heroBlink(1s, 5);
    cheer("game4_update.png", 0.9f);
}

void GameSence4::cheer(const std::string& picture, float scale) {
    ui::moveUpAndRemovSelf(*this, picture, hero_->position() + ui::design({0, 50}), scale);
}

void GameSence4::runHeroDieAnim() {
    // A picture of its own, as large as the hero at its level, because die hides the hero itself.
    ui::driftAway(ui::picture(*this, "game4_hero_die.png", {hero_->position(), hero_->levelScale(), 3}), 200);
}

void GameSence4::runEnemyDieAnim(const Game4Enemy& enemy) {
    ui::driftAway(ui::picture(*this, "game4_enemy_die.png", {enemy.position(), enemy.species().dieScale, 3}),
                  -200);
}

}  // namespace fish
