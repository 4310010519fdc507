/*
 * Builds picture names from the direction and loops two of them without end.
 */
#include "games/action/command_maze/hero.h"

#include "ui/effects.h"

namespace command_maze {

void Game636Hero::runAnim(action::Direction direction) {
    ui::animateForever(*this, ui::frames("game636_hero_" + nameOf(direction) + "_", 2), 0.25s);
}

}  // namespace command_maze
