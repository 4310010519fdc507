#pragma once

#include "games/action/direction.h"
#include "games/kit/level_map.h"
#include "ui/nodes.h"

namespace command_maze {

/// Row 0 is the top one.
struct Cell {
    int column = 0;
    int row = 0;

    friend bool operator==(Cell, Cell) = default;
    Cell next(action::Direction direction) const;
};

/// The grid of one level: its walls, where the hero starts and where its home is.
class Maze {
public:
    /// Empty when the level's map is refused.
    static std::optional<Maze> open(int level);

    Cell start() const { return start_; }
    Cell home() const { return home_; }
    /// All beyond the grid is wall too.
    bool isAtWall(Cell cell) const;
    /// In window pixels.
    ui::Vec2 centreOf(Cell cell) const;

    /// Shows the map behind all else, without the marks of the hero and its home.
    void addTiles(ui::Node& screen) const;

private:
    explicit Maze(kit::LevelMap map);

    kit::LevelMap map_;
    Cell start_;
    Cell home_;
};

}  // namespace command_maze
