#pragma once

#include "engine/scene/sprite.h"
#include "games/action/direction.h"

namespace command_maze {

/// The robot that walks the program.
class Game636Hero : public engine::Sprite {
public:
    using Sprite::Sprite;

    static std::shared_ptr<Game636Hero> createtHero(const std::string& picture) {
        return std::make_shared<Game636Hero>(picture);
    }

    /// Stops all that it does, a move included, and marches on the spot facing that way.
    void runAnim(action::Direction direction);
};

}  // namespace command_maze
