/*
 * Draws a picture that reacts to being held and calls a handler on release. The touch methods keep
 * pressed_ up to date, and draw() chooses the face by it.
 */
#include "engine/widget/button.h"

#include "engine/render/draw_list.h"

namespace engine {

Button::Button(const std::string& picture, const std::string& pressedPicture)
    : normal_(SpriteFrame::whole(picture)) {
    if (!pressedPicture.empty()) whenPressed_ = SpriteFrame::whole(pressedPicture);
    setSize(normal_.rect.size());
}

Label& Button::addTitle(const std::string& text, float fontSize) {
    Label& title = addChild(std::make_shared<Label>(text, Font{.size = fontSize, .bold = true}));
    title.setPosition(size().centre());
    return title;
}

// A release outside the button, or while it is unusable, only ends the press.
void Button::onTouchEnded(Vec2 point) {
    pressed_ = false;
    if (onClick_ && isUsable() && contains(point)) onClick_();
}

void Button::draw(const Pen& pen) const {
    // It shrinks about its centre, so a face 100 wide draws in by 2.5 at either side.
    const float shrink = pressed_ && !whenPressed_ ? 0.95f : 1;
    Pen face = pen.transformed(Transform::scaling({shrink, shrink}).about(size().centre()));
    if (!isEnabled()) face.opacity *= 0.45f;
    face.nineSlice(pressed_ && whenPressed_ ? *whenPressed_ : normal_, Rect::of(size()));
}

}  // namespace engine
