/*
 * Chooses a fruit's picture by type and feature, and puts on or takes off the bubble that marks it
 * as chained.
 */
#include "games/puzzle/fruit_links/fruit_sprite.h"

#include <utility>

#include "ui/effects.h"

namespace fruit_links {

engine::SpriteFrame Game23Fruit::createtTexture(Fruit fruit) {
    // Indexed by Feature, so the order must follow the enum.
    constexpr const char* endingByFeature[]{".png", "_q.png", "_h.png", "_s.png", "_hs.png", "_z.png"};
    return engine::SpriteFrame::whole(
        ui::numbered("game23_obj_", fruit.type, endingByFeature[int(fruit.feature)]));
}

std::shared_ptr<Game23Fruit> Game23Fruit::createtFruit(Fruit fruit) {
    return std::make_shared<Game23Fruit>(createtTexture(fruit));
}

void Game23Fruit::addBubble() {
    // Cancels the fruit's own scale, which the child inherits: 0.905 * (1 / 0.905) = 1.
    bubble_ = &ui::picture(*this, "game23_qipao.png", {size().centre(), ui::Scale::plain(1 / boardScale)});
}

void Game23Fruit::removeBubble() {
    if (bubble_) std::exchange(bubble_, nullptr)->removeFromParent();
}

}  // namespace fruit_links
