#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "games/puzzle/fruit_links/fruit.h"

namespace fruit_links {

// Cells count from 1, row by row from the bottom left. Rows and columns count from 1 too.
inline constexpr int columns = 7;
inline constexpr int cellCount = 8 * columns;

constexpr int rowOf(int cell) {
    return (cell - 1) / columns + 1;
}
constexpr int columnOf(int cell) {
    return (cell - 1) % columns + 1;
}

/// Whether two cells touch, at a side or at a corner.
bool isNear(int from, int to);

/// What one chain has taken off the board.
struct Elimination {
    /// In the order of going.
    std::vector<int> cells;
    bool doubleScore = false;

    int pointsPerFruit() const;
    int points() const { return pointsPerFruit() * int(cells.size()); }
    /// From 1 to 4; 0 for a move too small for praise.
    int praiseIndex() const;
};

/// A fruit that comes down to a cell: from a higher one, or new.
struct Fall {
    std::optional<int> from;
    int to = 0;
};

class Board {
public:
    Fruit at(int cell) const { return fruits_[cell - 1]; }
    bool isEmpty(int cell) const { return at(cell) == Fruit{}; }
    void put(int cell, Fruit fruit) { fruits_[cell - 1] = fruit; }

    /// Removes a chain, its last fruit first, and all that its special fruits take with them.
    Elimination eliminate(const std::vector<int>& chain);
    /// Closes every column downwards and tops it up. The falls are in the order of their cells.
    std::vector<Fall> refill(const std::function<Fruit()>& newFruit);

private:
    Fruit take(int cell);
    void removeOneFruit(int cell, Elimination& gone);
    void deleteOneRowFruit(int cell, Elimination& gone);
    void deleteOneColFruit(int cell, Elimination& gone);
    void deleteAllSameFruit(int type, Elimination& gone);
    std::optional<int> findUpFruit(int cell) const;

    std::array<Fruit, cellCount> fruits_;
};

}  // namespace fruit_links
