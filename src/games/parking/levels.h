#pragma once

#include <span>

namespace parking {

enum class Axis { Horizontal = 0, Vertical = 1 };

/// A point of a 13 by 13 grid over the 7 by 7 board, counted from 1 at the top left. Odd numbers are
/// the middles of cells, and even ones the borders between them.
struct GridPoint {
    int column;
    int row;
};

struct Car {
    /// 1 is the hero. Types 2 to 5 are vertical cars and 6 and 7 vertical long ones; 8 to 11 are
    /// horizontal cars and 12 and 13 horizontal long ones.
    int type;
    /// The grid point of its centre, from 1 to 169, row by row.
    int key;

    constexpr bool isHero() const { return type == 1; }
    constexpr Axis axis() const { return type <= 7 ? Axis::Vertical : Axis::Horizontal; }
    /// In cells.
    constexpr int length() const { return type == 6 || type == 7 || type >= 12 ? 3 : 2; }
    constexpr GridPoint centre() const { return {(key - 1) % 13 + 1, (key - 1) / 13 + 1}; }
};

/// The hero comes first. Levels count from 1; one that does not exist has no cars.
std::span<const Car> carsOf(int level);

}  // namespace parking
