#pragma once

#include "ui/placing.h"

/// The measures of the sea, which is larger than the window. Places are in window pixels from its
/// bottom left corner.
namespace fish {

inline constexpr float pixelsPerMetre = 40;

/// What a fixture belongs to.
enum class Group { Edge = 0, Hero = 2, Enemy = 3, Item = 4 };

enum class MoveDir { Right = 2, Left = 4 };

ui::Vec2 mapSize();
/// Far enough beyond an edge to be out of sight.
bool isOutOfSea(ui::Vec2 place);
/// Where a fish that has left the sea comes back: behind it, at a random height.
ui::Vec2 getNewPositio(MoveDir moveDir);
/// A random place just below the sea, for an item to rise from.
ui::Vec2 newItemPlace();
/// The position of the layer that puts `focus` in the middle of the window, or as near to it as
/// shows nothing beyond the sea.
ui::Vec2 scrollPosFor(ui::Vec2 focus);

}  // namespace fish
