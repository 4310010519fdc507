// What GO starts: the walk, and its end at a wall, short of home or at home.

#include "games/action/command_maze/scene.h"
#include "ui/effects.h"
#include "ui/random.h"
#include "ui/sound.h"

namespace command_maze {
namespace {

namespace act = engine::act;

// Picks one of the sounds numbered from 1 to count.
void playOneOf(const std::string& prefix, int count) {
    ui::playEffect(ui::numbered(prefix, ui::randomBelow(count) + 1, ".mp3"));
}

}  // namespace

void Game636GameSence::runRightCommand(int slot) {
    phase_ = Phase::Running;
    panel_.enableGoAndClear(false);
    // The program has run out before home: with three commands, the call for slot 4 ends the walk
    // here.
    if (slot > program_.filledCount()) return resetAll();
    currentSlot_ = slot;
    stepsLeft_ = program_.at(slot).count;
    panel_.showCommandRunTip(slot);
    takeStep();
}

void Game636GameSence::takeStep() {
    const Direction direction = program_.at(currentSlot_).direction;
    // Must come before the move is started, because it stops every action of the hero.
    hero_->runAnim(direction);
    // The cell is already the one being walked to, even a wall; it is judged only when the move is
    // over.
    heroCell_ = heroCell_.next(direction);
    heroMovetOneStep(heroCell_);
}

void Game636GameSence::heroMovetOneStep(Cell cell) {
    hero_->run(act::sequence(
        {act::moveTo(0.5s, maze_->centreOf(cell)), act::call([this] { heroMovetOneStepCallback(); })}));
}

void Game636GameSence::heroMovetOneStepCallback() {
    if (maze_->isAtWall(heroCell_)) return resetAll();
    // Tested before the steps are counted, so reaching home wins even with steps or commands left.
    if (heroCell_ == maze_->home()) return win();
    // A count of 3 goes to 2, 1 and 0, which makes three steps in all.
    if (--stepsLeft_ > 0) return takeStep();
    panel_.stopCommandRunTip(currentSlot_);
    runRightCommand(currentSlot_ + 1);
}

void Game636GameSence::resetAll() {
    phase_ = Phase::Editing;
    playOneOf("game636_fail", 2);
    // Shown where the hero failed, so it has to come before heroReset; the second animation below
    // then plays at the start.
    ui::runAnimOnce(*this, "fog_", 4, hero_->position(), 0.8, 0.1s);
    heroReset();
    // Only the marker is put away. The commands stay, so the player can go on from the same
    // program.
    commandReset();
    panel_.enableGoAndClear(true);
    ui::runAnimOnce(*this, "o", 4, hero_->position(), 0.8, 0.2s);
}

void Game636GameSence::heroReset() {
    heroCell_ = maze_->start();
    hero_->setPosition(maze_->centreOf(heroCell_));
    hero_->runAnim(Direction::Down);
}

void Game636GameSence::commandReset() {
    panel_.stopCommandRunTip(currentSlot_);
}

void Game636GameSence::win() {
    ui::playEffect("ef_djgood.mp3");
    // Unlike resetAll, this leaves GO and CLEAR disabled.
    phase_ = Phase::Over;
    commandReset();
    level().recordWin();
    runHeroWinAnim();
}

void Game636GameSence::runHeroWinAnim() {
    // The result waits until the hero has shrunk to a tenth of its size.
    hero_->run(act::sequence({act::scaleBy(1s, 0.1f), act::call([this] { showResult(); })}));
}

void Game636GameSence::showResult() {
    playOneOf("game636_success", 3);
    result_.show(*this, kit::ResultPanel::outcomeOf(true, level().isLast()),
                 {.playsSound = false, .picture = "game636_result_bg.png"});
}

}  // namespace command_maze
