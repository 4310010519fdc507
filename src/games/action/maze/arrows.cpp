/*
 * Shows a twin's arrow buttons and turns touches into the hero's direction: a press sets
 * `hero.dir`, which the hero's next move reads, and a release clears it.
 */
#include "games/action/maze/arrows.h"

#include "ui/effects.h"
#include "ui/sound.h"

namespace maze {

Arrows::Arrows(engine::Node& screen, const Twin& twin) : twin_(twin) {
    for (const auto& [direction, at] : twin.arrows) {
        const std::string picture = twin.prefix + "game_btn_" + action::nameOf(direction) + ".png";
        arrows_.push_back({direction, &ui::picture(screen, picture, {{at.x, at.y}, twin.arrowScale, 3})});
    }
}

void Arrows::press(engine::Vec2 point, Hero& hero) const {
    for (const auto& [direction, button] : arrows_) {
        if (!ui::hits(button, point)) continue;
        ui::playEffect(twin_.arrowSound);
        ui::scaleOnce(*button, twin_.arrowScale);
        hero.runAnim(direction);
        hero.dir = direction;
        return;
    }
}

void Arrows::release(engine::Vec2 point, Hero& hero) const {
    for (const auto& [direction, button] : arrows_) {
        // With Left held and Up pressed after it, the direction is Up, so lifting the finger from
        // Left leaves the hero walking up.
        if (direction == hero.dir && ui::hits(button, point)) hero.dir = Direction::None;
    }
}

}  // namespace maze
