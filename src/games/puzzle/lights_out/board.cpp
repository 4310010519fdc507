/*
 * Keeps the state of the lamps and applies taps to it, without any drawing. The cells that tap
 * returns tell the caller which lamps to redraw.
 */
#include "games/puzzle/lights_out/board.h"

#include <algorithm>

namespace lights_out {

Board::Board(const Layout& layout) : cols_(layout.cols), lamps_(layout.rows * layout.cols, Lamp::Dark) {
    for (const int cell : layout.startCells) lamps_[cell - 1] = Lamp::Lit;
    // Comes after the lit cells, so a cell in both lists ends up hidden.
    for (const int cell : layout.hiddenCells) lamps_[cell - 1] = Lamp::Hidden;
}

// Cells count from 1, so the left column has remainder 1 and the right one 0. With 3 rows of 3,
// cell 4 has no left neighbour and switches 4, 1, 7 and 5.
std::vector<int> Board::tap(int cell) {
    std::vector<int> cells{cell};
    if (cell > cols_) cells.push_back(cell - cols_);
    if (cell + cols_ <= lampCount()) cells.push_back(cell + cols_);
    if (cell % cols_ != 1) cells.push_back(cell - 1);
    if (cell % cols_ != 0) cells.push_back(cell + 1);
    // Must come before the switching, which would turn a hidden cell into a lit one.
    std::erase_if(cells, [this](int neighbour) { return at(neighbour) == Lamp::Hidden; });
    for (const int changed : cells) lamps_[changed - 1] = at(changed) == Lamp::Lit ? Lamp::Dark : Lamp::Lit;
    return cells;
}

// Hidden cells do not stand in the way of a win, as only dark ones are looked for.
bool Board::isGameFinish() const {
    return std::find(lamps_.begin(), lamps_.end(), Lamp::Dark) == lamps_.end();
}

}  // namespace lights_out
