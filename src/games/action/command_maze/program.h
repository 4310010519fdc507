#pragma once

#include <vector>

#include "games/action/direction.h"

namespace command_maze {

using action::Direction;

enum class SlotState { Hidden = 0, Waiting = 1, Filled = 2 };

struct Command {
    Direction direction;
    int count = 1;
};

/// The commands that the player has lined up. They fill the slots from the first, which is slot 1.
class Program {
public:
    static constexpr int slotCount = 10;
    static constexpr int highestCount = 9;

    int filledCount() const { return int(commands_.size()); }
    SlotState stateOf(int slot) const;
    /// Of a filled slot.
    const Command& at(int slot) const { return commands_.at(slot - 1); }
    /// The slot that takes the next command; 0 when all are filled.
    int getWaitCommandState_RightCommandSpriteIndex() const;

    /// Into the waiting slot.
    void add(Direction direction) { commands_.push_back({direction}); }
    /// Refuses a count below 1 or above `highestCount`.
    bool changeCount(int slot, int by);
    void clear() { commands_.clear(); }

private:
    std::vector<Command> commands_;
};

}  // namespace command_maze
