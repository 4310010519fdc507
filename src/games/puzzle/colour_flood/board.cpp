/*
 * Deals a board and grows the player's region over it, by repainting owned blocks and taking in
 * connected neighbours of the new colour.
 */
#include "games/puzzle/colour_flood/board.h"

#include <algorithm>

#include "ui/random.h"

namespace colour_flood {

Board::Colours Board::deal() {
    Colours colours{};
    const auto draw = [] { return ui::randomBelow(colourCount) + 1; };
    for (int block = 0; block < blockCount; ++block) {
        colours[block] = draw();
        // Blocks 1 and 15 are the right and lower neighbours of block 0; a match there would leave
        // the starting region incomplete.
        if (block != 1 && block != columns) continue;
        do {
            colours[block] = draw();
        } while (colours[block] == colours[0]);
    }
    return colours;
}

int Board::ownedCount() const {
    return int(std::ranges::count(ownedBlocks_, true));
}

void Board::flood(int colour) {
    for (int block = 0; block < blockCount; ++block) {
        if (!ownedBlocks_[block]) continue;
        colours_[block] = colour;
        spreadFrom(block);
    }
}

// A block is marked owned before the recursion enters it, so none is entered twice and the depth
// stays within the 255 blocks.
void Board::spreadFrom(int block) {
    const auto take = [&](int neighbour) {
        if (ownedBlocks_[neighbour] || colours_[neighbour] != colours_[block]) return;
        ownedBlocks_[neighbour] = true;
        spreadFrom(neighbour);
    };
    if (block >= columns) take(block - columns);
    if (block < blockCount - columns) take(block + columns);
    if (block % columns > 0) take(block - 1);
    if (block % columns < columns - 1) take(block + 1);
}

}  // namespace colour_flood
