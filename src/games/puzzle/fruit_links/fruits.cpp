// How fruits come, go and score on the screen.

#include <utility>

#include "games/puzzle/fruit_links/scene.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace fruit_links {
namespace {

ui::Vec2 placeOf(int cell) {
    // Cell 9 is in row 2, column 2, and so lies at (25, 15).
    return ui::At{12.5 * columnOf(cell), 7.5 * rowOf(cell)}.point;
}

}  // namespace

void GameSence23::addItem() {
    for (int cell = 1; cell <= cellCount; ++cell) {
        ui::picture(*this, "game23_item_bg.png", {placeOf(cell), Game23Fruit::boardScale});
        const int type = drawType();
        // The board must have the fruit before addFruit(), which reads it from there to choose the
        // picture.
        board_.put(cell, {type, getInitFeatureId(level().number, featureCells_, cell)});
        addFruit(cell, placeOf(cell));
    }
}

void GameSence23::addFruit(int cell, ui::Vec2 place) {
    fruits_[cell] =
        &ui::place(*this, Game23Fruit::createtFruit(board_.at(cell)), {place, Game23Fruit::boardScale});
}

void GameSence23::deleteSelectQiPaoAndFruit() {
    // Empties chain_ in the same step, so no cell numbers outlive the fruits they stood for. The
    // bubbles go with their sprites.
    const Elimination gone = board_.eliminate(std::exchange(chain_, {}));
    for (const int cell : gone.cells) {
        ui::runAnimOnce(*this, "eff4_", 7, fruits_[cell]->position(), 1, 0.15s);
        std::exchange(fruits_[cell], nullptr)->removeFromParent();
    }
    // Must come before addNewFruit(): score() finds the places for its numbers by looking for
    // empty cells, and the refill leaves none.
    score(gone);
    addNewFruit();
}

void GameSence23::score(const Elimination& gone) {
    for (int cell = 1; cell <= cellCount; ++cell) {
        if (board_.isEmpty(cell)) playPointAnimam(placeOf(cell), gone.pointsPerFruit());
    }
    // 5 plain fruits score 5 * 20 = 100 and get praise 1; 4 score 40 and get none. Picture 0 is
    // kept for reaching the target, below.
    if (gone.praiseIndex() != 0) playTiShiAnimam({50, 35}, gone.praiseIndex());
    points_ += gone.points();
    pointsLabel_->setText(std::to_string(points_));
    if (points_ < targetOf(level().number)) return;
    playTiShiAnimam({50, 60}, 0);
    ui::playEffect("ef_pass.mp3");
    // A chain in the second after time has run out still wins.
    clock_.winAfterAll();
    inputEnabled_ = false;
}

void GameSence23::playPointAnimam(ui::Vec2 from, int points) {
    ui::Sprite& worth =
        ui::picture(*this, ui::numbered("game23_point_add_", points), {from, 0.4, 3, {0.5f, 0}});
    ui::flyTo(worth, ui::design({0, 50}).y, pointsLabel_->position() - ui::design({0, 10}));
}

void GameSence23::playTiShiAnimam(ui::At at, int praiseIndex) {
    ui::moveUpAndRemovSelf(*this, ui::numbered("game23_xiaochu_tishi_", praiseIndex), at, 0.7, 2);
}

void GameSence23::addNewFruit() {
    for (const auto& [from, to] : board_.refill([this] { return makeNewFruit(level().number); })) {
        if (from) {
            // Falls come in rising order of cells, so the sprite that stood in this cell has
            // already been removed or moved down, and none is overwritten.
            fruits_[to] = std::exchange(fruits_[*from], nullptr);
        } else {
            // New fruits start above the top row, which lies at 7.5 * 8 = 60.
            addFruit(to, {placeOf(to).x, ui::At{0, 65}.point.y});
        }
        fruits_[to]->run(ui::act::moveTo(0.7s, placeOf(to)));
    }
}

}  // namespace fruit_links
