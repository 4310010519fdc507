#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace idiom_tiles {

inline constexpr int idiomLength = 4;
using Idiom = std::array<std::string, idiomLength>;

constexpr int idiomCount(int level) {
    if (level == 1) return 3;
    return level <= 5 ? 6 : 9;
}

/// The characters of a level's idioms, shuffled, one on each tile. Slots count from 0.
class Board {
public:
    explicit Board(std::vector<Idiom> idioms);

    int tileCount() const { return int(tiles_.size()); }
    const std::string& textAt(int slot) const { return tiles_[slot].text; }
    bool isOnBoard(int slot) const { return tiles_[slot].onBoard; }
    /// Which character of the choice a tile is, from 1; 0 when it is not chosen.
    int placeOf(int slot) const;

    /// Puts a tile in the lowest free place, or takes a chosen one out of its place.
    void toggle(int slot);
    bool isChoiceFull() const;
    bool isChoiceRight() const;
    /// The chosen slots, in the order of their places.
    std::vector<int> choice() const;
    void clearChoice() { selection_ = {}; }
    void removeChoice();

    bool isCleared() const;
    /// The first idiom whose characters are all still there.
    std::optional<Idiom> hint() const;

private:
    struct Tile {
        std::string text;
        bool onBoard = true;
    };

    std::vector<Idiom> idioms_;
    std::vector<Tile> tiles_;
    std::array<std::optional<int>, idiomLength> selection_;
};

}  // namespace idiom_tiles
