/*
 * Shows the four commands and keeps track of the one in the player's hand. pickUp sets dragged_,
 * dragTo moves that sprite, and release sends it home and sets dragged_ back to None, which makes
 * further moves do nothing.
 */
#include "games/action/command_maze/tray.h"

#include "ui/sound.h"

namespace command_maze {

using action::Direction;
using action::directions;

ui::Vec2 Tray::placeOf(Direction direction) {
    // In the order of the enum, less one: Up is 3 and so takes places[2], {29, 5}. None has no
    // place and must not be passed.
    constexpr ui::Vec2 places[]{{29, 10}, {71, 10}, {29, 5}, {71, 5}};
    return ui::At::percent(places[int(direction) - 1]);
}

void Tray::addTo(ui::Node& screen) {
    ui::picture(screen, "game636_bottom_bg.png", {{50, 7.7}, {0.83, 0.62}});
    for (const Direction direction : directions) {
        commands_[int(direction) - 1] = &ui::picture(
            screen, "game636_command_" + nameOf(direction) + "_bottom.png", {placeOf(direction), 0.5});
    }
}

void Tray::offerOnly(Direction direction) {
    for (const Direction other : directions) spriteOf(other).setVisible(other == direction);
}

bool Tray::pickUp(ui::Vec2 point) {
    for (const Direction direction : directions) {
        ui::Sprite& command = spriteOf(direction);
        if (!command.isVisible() || !ui::hits(&command, point)) continue;
        ui::playEffect("game636_go_" + nameOf(direction) + ".mp3");
        command.setZOrder(1);
        dragged_ = direction;
    }
    return dragged_ != Direction::None;
}

void Tray::dragTo(ui::Vec2 point) {
    if (dragged_ != Direction::None) spriteOf(dragged_).setPosition(point);
}

std::optional<Tray::Drop> Tray::release() {
    if (dragged_ == Direction::None) return std::nullopt;
    // The position is read before the sprite goes home; the other way round, each drop would seem
    // to end at the resting place.
    const Drop drop{dragged_, spriteOf(dragged_).position()};
    dragTo(placeOf(dragged_));
    dragged_ = Direction::None;
    return drop;
}

}  // namespace command_maze
