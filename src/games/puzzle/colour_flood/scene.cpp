/*
 * Runs a game in which button presses recolour one board until it is flooded or the 300 seconds
 * are up. A touch goes, by the state of the clock, to the result panel, the back button or
 * chooseColour(), which counts the step, changes the board, repaints the sprites and reports a win
 * to the clock. The clock calls back each second for the time bar and once more for the result,
 * where a better record is stored.
 */
#include "games/puzzle/colour_flood/scene.h"

#include "engine/service/key_value_store.h"
#include "shell/game_list.h"
#include "ui/effects.h"
#include "ui/progress.h"
#include "ui/sound.h"

namespace colour_flood {
namespace {

// Holds the fewest steps, not a highest score. Saved records are found by this exact spelling, so
// changing it would lose them.
constexpr const char* recordKey = "userMaxSocre_game32";
/// As many digits as the badge holds.
constexpr int longestRecord = 9999;

std::string pictureOf(int colour) {
    return ui::numbered("game32_block_", colour);
}

}  // namespace

ui::ScenePtr GameSence32::createScene(int level) {
    id = level;
    return ScreenOf::createScene();
}

bool GameSence32::init() {
    ui::playMusic("bgmusic_game32.mp3", 0.5f);
    // Must come before addTopBar(), which puts the value on the record badge. The clock starts
    // last, since its callback uses timeBar_.
    bestSteps_ = ui::storedWithin(recordKey, 0, 0, longestRecord);
    ui::picture(*this, "game32_gamebg.png", {.at = {50, 0}, .z = -1, .anchor = {0.5f, 0}});
    addTopBar();
    ui::picture(*this, "game32_bg_bottom.png", {.at = {50, 4.8}});
    ui::picture(*this, "game32_bg_middle.png", {.at = {50, 45.5}, .scale = {0.94, 0.83}});
    addBlocks();
    addColourButtons();
    clock_.start(*this, {.seconds = 300,
                         .onSecond = [this] { timeBar_->setPercentage(clock_.percentageLeft()); },
                         .onResult = [this](bool won) { showResult(won); }});
    return true;
}

void GameSence32::addTopBar() {
    ui::picture(*this, "game_top.png", {.at = {50, 91}});
    timeBar_ = &kit::addTimeBar(*this, 94, 0);
    kit::addCounter(*this, "game_jilu.png", bestSteps_, {25, 87}, 0);
    stepsLabel_ = &kit::addCounter(*this, "game_bushu.png", steps_, {62, 87}, 0);
    backButton_ = &ui::picture(*this, "btn_fallback.png", {.at = {90, 87}});
}

void GameSence32::addBlocks() {
    for (int block = 0; block < Board::blockCount; ++block) {
        const auto [row, column] = std::div(block, Board::columns);
        // Row 0 is at the top: block 0 lies at (4.5, 77.8), and row 3, column 2 at (17.5, 65.5).
        // blocks_ keeps the board's order, so one index serves both.
        const ui::At place{4.5 + 6.5 * column, 77.8 - 4.1 * row};
        blocks_.push_back(&ui::picture(*this, pictureOf(board_.colourOf(block)), {place, 0.25}));
    }
}

void GameSence32::addColourButtons() {
    for (int colour = 1; colour <= Board::colourCount; ++colour) {
        colourButtons_.push_back(&ui::picture(*this, pictureOf(colour), {{11 + 13 * (colour - 1), 5}, 0.45}));
        ui::pulse(*colourButtons_.back(), 1.02f);
    }
}

void GameSence32::onTouchBegan(ui::Vec2 point) {
    if (clock_.isOver()) return onResultTouch(point);
    if (ui::hits(backButton_, point)) return keyback();
    if (!clock_.isRunning()) return;
    for (int colour = 1; colour <= Board::colourCount; ++colour) {
        if (ui::hits(colourButtons_[colour - 1], point)) chooseColour(colour);
    }
}

void GameSence32::chooseColour(int colour) {
    ui::playEffect("ef_gamebtn.mp3");
    stepsLabel_->setText(std::to_string(++steps_));
    board_.flood(colour);
    const auto frame = engine::SpriteFrame::whole(pictureOf(colour));
    for (int block = 0; block < Board::blockCount; ++block) {
        // Relies on flood() turning blocks to the chosen colour and to no other; the rest keep
        // their pictures.
        if (board_.colourOf(block) == colour) blocks_[block]->setFrame(frame);
    }
    if (board_.isFlooded()) clock_.win();
}

void GameSence32::showResult(bool won) {
    // With a record of 24, a win in 23 steps is stored and one in 24 is not. A win comes only
    // after ++steps_, so the stored number is at least 1 and cannot be mistaken for the 0 that
    // means no record.
    if (won && (bestSteps_ == 0 || steps_ < bestSteps_)) engine::store().setInt(recordKey, steps_);
    result_.show(*this, kit::ResultPanel::outcomeOf(won, false),
                 {.mainX = 40, .retryX = 60, .offersNext = false});
}

void GameSence32::onResultTouch(ui::Vec2 point) {
    using Choice = kit::ResultPanel::Choice;
    const Choice choice = result_.choiceAt(point);
    // keyback() plays the click itself, so it is not played here as it is for a retry.
    if (choice == Choice::Main) return keyback();
    if (choice != Choice::Retry) return;
    ui::click();
    // The new scene deals a new board through the initialiser of board_ and reads the record
    // again.
    goTo(ui::Transition::SplitColumns, ScreenOf::createScene);
}

void GameSence32::keyback() {
    ui::click();
    goTo(ui::Transition::FadeDown, shell::GateSence::atSavedItem);
}

}  // namespace colour_flood
