#pragma once

#include <map>

#include "engine/scene/director.h"

namespace shell {

/// How the shell opens the screens that stand above it, without knowing them. Filled at launch.
struct Routes {
    /// By game number. The argument is the level, in a game that has levels.
    std::map<int, std::function<engine::ScenePtr(int)>> playScenes;
    engine::SceneMaker myPage;
    engine::SceneMaker complaintForm;

    engine::ScenePtr play(int game, int level) const { return playScenes.at(game)(level); }
};

inline Routes routes;

}  // namespace shell
