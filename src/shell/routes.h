#pragma once

#include <map>

#include "engine/scene/director.h"

namespace shell {

/// How the shell opens the screens that stand above it, without knowing them. Filled at launch.
struct Routes {
    /// By game number. The argument is the level, in a game that has levels.
    std::map<int, std::function<engine::ScenePtr(int)>> playScenes;
    engine::SceneMaker myPage = [] { return nullptr; };
    engine::SceneMaker complaintForm = [] { return nullptr; };

    /// Null, which changes no scene, for a game without a route.
    engine::ScenePtr play(int game, int level) const {
        return playScenes.contains(game) ? playScenes.at(game)(level) : nullptr;
    }
};

inline Routes routes;

}  // namespace shell
