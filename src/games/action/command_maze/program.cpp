/*
 * Derives the state of a slot from the number of commands alone: with three, slots 1 to 3 are
 * Filled, 4 is Waiting and the rest are Hidden.
 */
#include "games/action/command_maze/program.h"

namespace command_maze {

SlotState Program::stateOf(int slot) const {
    if (slot <= filledCount()) return SlotState::Filled;
    return slot == filledCount() + 1 ? SlotState::Waiting : SlotState::Hidden;
}

int Program::getWaitCommandState_RightCommandSpriteIndex() const {
    return filledCount() < slotCount ? filledCount() + 1 : 0;
}

bool Program::changeCount(int slot, int by) {
    // Throws for an unfilled slot.
    int& count = commands_.at(slot - 1).count;
    if (count + by < 1 || count + by > highestCount) return false;
    count += by;
    return true;
}

}  // namespace command_maze
