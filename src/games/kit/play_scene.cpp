/*
 * Turns each way out of a level into a scene change, by handing the transition a callback that
 * opens a page of the level list or a level by its number.
 */
#include "games/kit/play_scene.h"

#include "engine/action/actions.h"
#include "ui/sound.h"

namespace kit {

void LevelScreen::keyback() {
    ui::click();
    backToList();
}

void LevelScreen::backToList(Transition transition) const {
    openList(level_.all.pageOf(level_.number), transition);
}

void LevelScreen::returnToList(bool won, Transition transition) const {
    openList(won ? level_.all.pageAfter(level_.number) : level_.all.pageOf(level_.number), transition);
}

void LevelScreen::openList(int page, Transition transition) const {
    goTo(transition, [this, page] { return level_.openList(page, true); });
}

void LevelScreen::retry(Transition transition) const {
    goTo(transition, [this] { return level_.openLevel(level_.number); });
}

void LevelScreen::nextLevel(Transition transition) const {
    // The last level has no successor, so the number is capped: on level 30 of 30, min(31, 30)
    // opens 30 again.
    goTo(transition, [this] { return level_.openLevel(std::min(level_.number + 1, level_.all.count)); });
}

void LevelScreen::refuseLevel() {
    // While it is being built, a screen is in no scene yet and cannot ask for another.
    run(engine::act::call([this] { backToList(); }));
}

}  // namespace kit
