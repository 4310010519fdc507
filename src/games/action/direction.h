#pragma once

#include <array>
#include <string>

namespace action {

enum class Direction { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

inline constexpr std::array directions{Direction::Left, Direction::Right, Direction::Up, Direction::Down};

/// As the names of pictures and sounds spell it.
inline std::string nameOf(Direction direction) {
    return std::array{"", "left", "right", "up", "down"}[int(direction)];
}

}  // namespace action
