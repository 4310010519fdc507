#pragma once

#include <array>

namespace colour_flood {

/// Blocks count from 0, row by row from the top left; colours count from 1.
class Board {
public:
    static constexpr int columns = 15;
    static constexpr int rows = 17;
    static constexpr int blockCount = columns * rows;
    static constexpr int colourCount = 7;

    using Colours = std::array<int, blockCount>;

    /// Random colours, in which the first block differs from both its neighbours.
    static Colours deal();

    /// The player's region starts as the first block alone.
    explicit Board(const Colours& colours) : colours_(colours) {}

    int colourOf(int block) const { return colours_[block]; }
    int ownedCount() const;
    bool isFlooded() const { return ownedCount() == blockCount; }

    /// Repaints the region, which takes in all of that colour that it touches.
    void flood(int colour);

private:
    void spreadFrom(int block);

    Colours colours_;
    std::array<bool, blockCount> ownedBlocks_{true};
};

}  // namespace colour_flood
