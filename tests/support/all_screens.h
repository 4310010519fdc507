#pragma once

#include <string>
#include <vector>

#include "engine/scene/director.h"

namespace support {

/// Every game, in the order of its card.
const std::vector<int>& allGames();
/// Its difficulties for memory pairs, and 1 for a game without levels.
int levelCountOf(int game);
bool hasPagedList(int game);

struct KnownScreen {
    std::string name;
    /// The argument picks the level or the page: any number will do, and 0 is the first.
    std::function<engine::ScenePtr(int)> make;
};

/// Every screen of the app.
std::vector<KnownScreen> allScreens();

}  // namespace support
