/*
 * Keeps the fruits as plain data and works out what a chain removes and what falls in its place;
 * sprites are left to the caller. eliminate() empties cells, following special fruits from one to
 * the next, and the Elimination it returns gives the score. refill() must follow, to close the
 * holes.
 */
#include "games/puzzle/fruit_links/board.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace fruit_links {
namespace {

/// Worth and praise rise with every four fruits: 0 for up to 4, 1 for up to 8, and so on.
int gradeOf(const Elimination& elimination) {
    // 4 fruits give 3 / 4 = 0, 5 give 1 and 9 give 2.
    return (int(elimination.cells.size()) - 1) / 4;
}

}  // namespace

// Cells 7 and 8 are consecutive but not near: they lie in columns 7 and 1. A cell is not near
// itself.
bool isNear(int from, int to) {
    return std::max(std::abs(rowOf(from) - rowOf(to)), std::abs(columnOf(from) - columnOf(to))) == 1;
}

int Elimination::pointsPerFruit() const {
    // 9 fruits are worth 30 each, or 60 if doubled. The limit of 100, reached at 37 fruits,
    // applies before doubling.
    return std::min(10 * (gradeOf(*this) + 1), 100) * (doubleScore ? 2 : 1);
}

int Elimination::praiseIndex() const {
    return std::min(gradeOf(*this), 4);
}

Fruit Board::take(int cell) {
    return std::exchange(fruits_[cell - 1], {});
}

Elimination Board::eliminate(const std::vector<int>& chain) {
    Elimination gone;
    std::for_each(chain.rbegin(), chain.rend(), [&](int cell) { removeOneFruit(cell, gone); });
    return gone;
}

void Board::removeOneFruit(int cell, Elimination& gone) {
    // Also ends the recursion: each call that goes on has emptied one more cell.
    if (isEmpty(cell)) return;
    // Its cell is empty before the fruit acts, so special fruits that reach each other go only once.
    const auto [type, feature] = take(cell);
    gone.cells.push_back(cell);
    if (feature == Feature::Double) gone.doubleScore = true;
    if (feature == Feature::Row || feature == Feature::Cross) deleteOneRowFruit(cell, gone);
    if (feature == Feature::Column || feature == Feature::Cross) deleteOneColFruit(cell, gone);
    if (feature == Feature::SameType) deleteAllSameFruit(type, gone);
}

void Board::deleteOneRowFruit(int cell, Elimination& gone) {
    // Cell 17 is in column 3, so its row runs from 15 to 21.
    const int first = cell - columnOf(cell) + 1;
    for (int left = cell - 1; left >= first; --left) removeOneFruit(left, gone);
    for (int right = cell + 1; right < first + columns; ++right) removeOneFruit(right, gone);
}

void Board::deleteOneColFruit(int cell, Elimination& gone) {
    for (int above = cell + columns; above <= cellCount; above += columns) removeOneFruit(above, gone);
    for (int below = cell - columns; below >= 1; below -= columns) removeOneFruit(below, gone);
}

void Board::deleteAllSameFruit(int type, Elimination& gone) {
    for (int cell = 1; cell <= cellCount; ++cell) {
        if (at(cell).type == type) removeOneFruit(cell, gone);
    }
}

std::vector<Fall> Board::refill(const std::function<Fruit()>& newFruit) {
    std::vector<Fall> falls;
    // Going upwards, all cells below the current one are already full, so a fruit taken from above
    // leaves a hole that is filled later. With 1 and 8 empty, 15 falls to 1 and 22 to 8.
    for (int cell = 1; cell <= cellCount; ++cell) {
        if (!isEmpty(cell)) continue;
        const std::optional<int> above = findUpFruit(cell);
        put(cell, above ? take(*above) : newFruit());
        falls.push_back({above, cell});
    }
    return falls;
}

std::optional<int> Board::findUpFruit(int cell) const {
    for (int above = cell + columns; above <= cellCount; above += columns) {
        if (!isEmpty(above)) return above;
    }
    return std::nullopt;
}

}  // namespace fruit_links
