#pragma once

#include "games/action/direction.h"
#include "ui/nodes.h"

namespace command_maze {

/// The four commands along the bottom, from which the player drags one at a time.
class Tray {
public:
    struct Drop {
        action::Direction direction;
        ui::Vec2 point;
    };

    void addTo(ui::Node& screen);
    void offerOnly(action::Direction direction);
    /// Where the command rests.
    static ui::Vec2 placeOf(action::Direction direction);

    /// False when no command lies there.
    bool pickUp(ui::Vec2 point);
    void dragTo(ui::Vec2 point);
    /// Puts the dragged command back, if there is one, and tells where it had got to.
    std::optional<Drop> release();

private:
    ui::Sprite& spriteOf(action::Direction direction) { return *commands_[int(direction) - 1]; }

    std::array<ui::Sprite*, action::directions.size()> commands_{};
    action::Direction dragged_ = action::Direction::None;
};

}  // namespace command_maze
