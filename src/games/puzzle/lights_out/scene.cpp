/*
 * Draws the board as one sprite per cell and turns touches into taps on it. The board changes
 * first, and each changed lamp is then animated towards the state the board reports. The clock
 * ends the level when the board has no dark lamp left.
 */
#include "games/puzzle/lights_out/scene.h"

#include "ui/effects.h"
#include "ui/sound.h"

namespace lights_out {
namespace {

// The frames lead from a lit lamp to a dark one.
constexpr const char* lampPictures = "game31_light_";
constexpr int litFrame = 1;
constexpr int darkFrame = 4;

// Gives the place in percent, with the first column and the top row chosen by the size of the
// board. Both tables cover 3 to 5, so other sizes would read outside them. Cell 6 of a 4 by 4
// board is row 1, column 1: 25 + 17 = 42 across and 52 - 9 = 43 up.
ui::At placeOf(const Board& board, int cell) {
    constexpr int leftByColumns[]{33, 25, 16};
    constexpr int topByRows[]{48, 52, 55};
    const auto [row, column] = std::div(cell - 1, board.cols());
    return {leftByColumns[board.cols() - 3] + 17 * column, topByRows[board.rows() - 3] - 9 * row};
}

}  // namespace

bool GameSence31::init() {
    addFrame(
        {.topBar =
             {.z = 0, .barY = 93, .levelX = 28, .badge = "game_bushu.png", .badgeX = 72, .back = {10, 77}},
         .result = {.panelY = 15, .buttonY = 8}});
    topRetryButton_ = &ui::picture(*this, "btn_retry.png", {.at = {90, 77}});
    addLight();
    return true;
}

void GameSence31::addLight() {
    for (int cell = 1; cell <= board_.lampCount(); ++cell) {
        const int frame = board_.at(cell) == Lamp::Lit ? litFrame : darkFrame;
        // Hidden cells get a sprite too, so that lamps_[cell - 1] fits every cell.
        lamps_.push_back(
            &ui::picture(*this, ui::numbered(lampPictures, frame), {placeOf(board_, cell), 0.6}));
        lamps_.back()->setVisible(board_.at(cell) != Lamp::Hidden);
    }
}

// Retry is tested before the clock, so it does not depend on the clock running.
void GameSence31::onPlayTouch(ui::Vec2 point) {
    if (ui::hits(topRetryButton_, point)) {
        ui::click();
        return retry(ui::Transition::SplitColumns);
    }
    if (!clock().isRunning()) return;
    for (int cell = 1; cell <= board_.lampCount(); ++cell) {
        // Hidden lamps are skipped, as a tap on one would still switch its neighbours.
        if (board_.at(cell) != Lamp::Hidden && ui::hits(lamps_[cell - 1], point)) return tapLamp(cell);
    }
}

void GameSence31::tapLamp(int cell) {
    ui::playEffect("game31_click.mp3");
    topBar().setNumber(++steps_);
    // tap has switched all the cells before the loop begins, so changeLight already sees the new
    // states.
    for (const int changed : board_.tap(cell)) changeLight(changed);
    if (board_.isGameFinish()) clock().win();
}

void GameSence31::changeLight(int cell) {
    auto frames = ui::frames(lampPictures, darkFrame);
    // The new state picks the direction: a lamp that is now lit plays the frames backwards, from
    // dark to lit.
    if (board_.at(cell) == Lamp::Lit) std::reverse(frames.begin(), frames.end());
    // A quick second tap may find the last animation still running, and two at once would fight
    // over the picture.
    lamps_[cell - 1]->stopAllActions();
    lamps_[cell - 1]->run(ui::act::animate(std::move(frames), 0.1s));
}

}  // namespace lights_out
