#pragma once

#include <vector>

namespace lights_out {

/// Cells count from 1, row by row from the top left.
struct Layout {
    int rows = 0;
    int cols = 0;
    std::vector<int> hiddenCells;
    /// The lamps that are lit at the start.
    std::vector<int> startCells;
};

/// Levels count from 1.
const Layout& layoutOf(int level);

enum class Lamp { Hidden = 0, Lit = 1, Dark = 2 };

class Board {
public:
    explicit Board(const Layout& layout);

    int rows() const { return lampCount() / cols_; }
    int cols() const { return cols_; }
    int lampCount() const { return int(lamps_.size()); }
    Lamp at(int cell) const { return lamps_[cell - 1]; }

    /// Switches a lamp and its neighbours, and returns the cells that changed.
    std::vector<int> tap(int cell);
    /// No lamp is dark.
    bool isGameFinish() const;

private:
    int cols_;
    std::vector<Lamp> lamps_;
};

}  // namespace lights_out
