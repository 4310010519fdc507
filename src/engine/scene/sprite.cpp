/*
 * Keeps the node's size equal to its frame's, and mirrors the picture about its centre, so a
 * flipped one still fills the same rectangle.
 */
#include "engine/scene/sprite.h"

#include "engine/render/draw_list.h"

namespace engine {

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setSize(frame_.rect.size());
}

void Sprite::draw(const Pen& pen) const {
    // In a picture 40 wide, x = 10 lands on 30.
    const Transform flip = flippedX_ ? Transform::scaling({-1, 1}).about(size().centre()) : Transform{};
    pen.transformed(flip).picture(frame_, Rect::of(size()));
}

}  // namespace engine
