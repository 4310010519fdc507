#pragma once

#include "games/action/maze/sprites.h"

namespace maze {

/// The four buttons that steer the hero for as long as they are held.
class Arrows {
public:
    Arrows(engine::Node& screen, const Twin& twin);

    void press(engine::Vec2 point, Hero& hero) const;
    /// Only a finger that lifts on the arrow of the hero's direction stops it.
    void release(engine::Vec2 point, Hero& hero) const;

private:
    struct Arrow {
        Direction direction;
        engine::Sprite* button;
    };

    const Twin& twin_;
    std::vector<Arrow> arrows_;
};

}  // namespace maze
