/*
 * Builds the screen of a maze level and turns touches into edits of program_. A touch lifts a
 * command from the tray, moves drag it, and its release adds it to the program if it lands near
 * the slot that waits for one. The panel is redrawn from program_ after each edit, so the program
 * stays the one source of truth. phase_ decides who gets the touches: the tray takes them only in
 * Editing, and the result panel takes new ones in Over. GO hands the program over to
 * runRightCommand.
 */
#include "games/action/command_maze/scene.h"

#include <utility>

#include "ui/effects.h"
#include "ui/sound.h"

namespace command_maze {
namespace {

namespace act = engine::act;

// Tests a box, not a circle: an offset of 39 design units both ways still counts as near, while 41
// along one axis does not.
bool isNear(ui::Vec2 a, ui::Vec2 b) {
    const ui::Vec2 reach = ui::design({40, 40});
    return std::abs(a.x - b.x) <= reach.x && std::abs(a.y - b.y) <= reach.y;
}

}  // namespace

bool Game636GameSence::init() {
    ui::playMusic("game636_bgmusic_game.mp3");
    maze_ = Maze::open(id);
    if (!maze_) {
        // Touches do nothing after this: onTouchBegan stops at the empty maze_, so nothing is ever
        // picked up for the later handlers to drag or drop.
        refuseLevel();
        return true;
    }
    addTopBar();
    loadTmxObjs();
    tray_.addTo(*this);
    panel_.addTo(*this, {.onCount = [this](int slot, int by) { onCommandButtonClicked(slot, by); },
                         .onGo = [this] { onGoButtonClicked(); },
                         .onClear = [this] { onClearButtonClicked(); }});
    panel_.updateRightCommandByState(program_);
    if (id == 1) {
        // The other commands are hidden, and the tray does not pick up hidden ones, so the first
        // command of level 1 has to be Left.
        tray_.offerOnly(Direction::Left);
        showFirstTip(Tray::placeOf(Direction::Left), ProgramPanel::placeOf(1));
        owesCountTip_ = true;
    }
    return true;
}

void Game636GameSence::addTopBar() {
    ui::picture(*this, "game636_game_gate_totalbg.png", {{79, 85}, 0.19});
    ui::picture(*this, "game636_game_gatebg.png", {{70, 85}, 0.72});
    ui::number(*this, id, {.size = 40, .color = {101, 0, 0}}, {{70, 85}, 0.5});
    backButton_ = &ui::picture(*this, "game636_game_back.png", {{87, 85}, 0.7});
}

void Game636GameSence::loadTmxObjs() {
    maze_->addTiles(*this);
    // heroCell_ is where the hero stands in the maze and the sprite only shows it, so both start
    // from the same cell.
    heroCell_ = maze_->start();
    addHero(maze_->centreOf(heroCell_));
    addHome(maze_->centreOf(maze_->home()));
}

void Game636GameSence::addHero(ui::Vec2 place) {
    hero_ = &ui::place(*this, Game636Hero::createtHero("game636_hero_down_1.png"), {place, 0.5, 3});
    hero_->runAnim(Direction::Down);
}

void Game636GameSence::addHome(ui::Vec2 place) {
    ui::pulse(ui::picture(*this, "game636_hero_home.png", {place, 0.32, 2}));
}

void Game636GameSence::showFirstTip(ui::Vec2 from, ui::Vec2 to) {
    handTip_ = &ui::picture(*this, "game636_tip_hand.png", {from, 0.6, 3, {0.5f, 0.8f}});
    // One round takes 3.1 seconds. The hand fades out before it jumps back, so the player sees
    // movement from the tray to the slot only.
    handTip_->run(
        act::repeatForever(act::sequence({act::delay(0.5s), act::moveTo(1.8s, to), act::delay(0.5s),
                                          act::fadeOut(0.1s), act::moveTo(0.1s, from), act::fadeIn(0.1s)})));
}

void Game636GameSence::stopFirstTip() {
    // The pointer is cleared along with the removal, so later pick-ups, and levels that never had
    // the hand, pass through here without effect.
    if (handTip_) std::exchange(handTip_, nullptr)->removeFromParent();
}

void Game636GameSence::keyback() {
    ui::click();
    backToList(ui::Transition::Fade);
}

void Game636GameSence::onTouchBegan(ui::Vec2 point) {
    if (!maze_) return;
    if (phase_ == Phase::Over) return result_.act(*this, point);
    // Tested before the phase, so that the player can also leave while the hero is walking.
    if (ui::hits(backButton_, point)) return keyback();
    if (phase_ == Phase::Editing && tray_.pickUp(point)) stopFirstTip();
}

void Game636GameSence::onTouchMoved(ui::Vec2 point) {
    if (phase_ == Phase::Editing) tray_.dragTo(point);
}

void Game636GameSence::onTouchEnded(ui::Vec2) {
    // A command may still hang in the air from a touch that was cancelled before GO.
    if (phase_ != Phase::Editing) return;
    // Released before the checks below, so that the command returns to the tray whether or not the
    // drop is accepted.
    const auto drop = tray_.release();
    const int slot = program_.getWaitCommandState_RightCommandSpriteIndex();
    // Slot 0 means that no slot is waiting for a command; the drop is then ignored without a
    // sound.
    if (!drop || slot == 0) return;
    if (!isNear(ProgramPanel::placeOf(slot), drop->point)) return ui::playEffect(ui::refusalSound);
    ui::playEffect("ef_release.mp3");
    addOneRightCommand(drop->direction, slot);
}

void Game636GameSence::addOneRightCommand(Direction direction, int slot) {
    program_.add(direction);
    panel_.updateRightCommandByState(program_);
    // The exchange pays the debt, so the tip about counts plays once, after the first command of
    // level 1.
    if (std::exchange(owesCountTip_, false))
        ui::runAnimOnce(*this, "game636_tip2_anim", 5, ProgramPanel::placeOf(slot) + ui::design({26, 0}), 0.5,
                        0.5s);
    panel_.enableGoAndClear(true);
}

void Game636GameSence::onCommandButtonClicked(int slot, int by) {
    if (phase_ != Phase::Editing) return;
    ui::click();
    // A refused change leaves only a sound; the panel is redrawn either way.
    if (!program_.changeCount(slot, by)) ui::playEffect("ef_wrong2.mp3");
    panel_.updateRightCommandByState(program_);
}

// GO and CLEAR are enabled only while there is a program to edit.

void Game636GameSence::onGoButtonClicked() {
    ui::click();
    // Slots count from 1, so the walk begins at the first command.
    runRightCommand(1);
}

void Game636GameSence::onClearButtonClicked() {
    ui::click();
    clearAllRightCommand();
}

void Game636GameSence::clearAllRightCommand() {
    program_.clear();
    panel_.updateRightCommandByState(program_);
    // An empty program has nothing to run or clear; addOneRightCommand enables the buttons again.
    panel_.enableGoAndClear(false);
}

}  // namespace command_maze
