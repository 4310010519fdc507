/*
 * Routes touches, keys and text to the running scene. The widget or layer that gets the start of a
 * touch also gets its moves and its end, wherever the finger goes, while typed text goes to the
 * focused edit box. Both are held weakly, so a node that is destroyed meanwhile simply gets
 * nothing more. `refresh` has to run regularly to drop the touch and the focus once input is off.
 */
#include "engine/scene/input.h"

#include <utility>

#include "engine/scene/director.h"
#include "engine/service/platform.h"
#include "engine/widget/edit_box.h"

namespace engine {

bool Input::isOn() const {
    return director_.runningScene() && director_.isAnimating() && !director_.transition() &&
           !director_.hasEnded();
}

void Input::touchBegan(Vec2 point, Finger finger) {
    if (touch_ || !isOn()) return;
    Scene& scene = *director_.runningScene();
    const auto widget = Widget::topmostAt(scene, point);
    // The cast gives null for anything but an edit box, so a touch elsewhere takes the focus away.
    moveFocus(std::dynamic_pointer_cast<EditBox>(widget));
    touch_ = Touch{finger, point, widget ? widget->weak_from_this() : scene.layer().weak_from_this()};
    if (widget) {
        widget->onTouchBegan(point);
    } else {
        scene.layer().onTouchBegan(point);
    }
}

void Input::touchMoved(Vec2 point, Finger finger) {
    if (!touch_ || touch_->finger != finger || !isOn()) return;
    touch_->point = point;
    const auto receiver = touch_->receiver.lock();
    if (auto* widget = dynamic_cast<Widget*>(receiver.get())) widget->onTouchMoved(point);
    if (auto* layer = dynamic_cast<Layer*>(receiver.get())) layer->onTouchMoved(point);
}

void Input::touchEnded(Vec2 point, Finger finger) {
    if (!touch_ || touch_->finger != finger) return;
    // The touch is forgotten before the receiver is told, so its handler already finds no touch in
    // progress.
    const auto receiver = std::exchange(touch_, std::nullopt)->receiver.lock();
    if (auto* widget = dynamic_cast<Widget*>(receiver.get())) {
        // With input off, as during a transition, a widget must still be let go, but without
        // acting on it. A layer is told nothing in that case.
        isOn() ? widget->onTouchEnded(point) : widget->onTouchCancelled();
    } else if (auto* layer = dynamic_cast<Layer*>(receiver.get()); layer && isOn()) {
        layer->onTouchEnded(point);
    }
}

void Input::releaseTouch() {
    if (!touch_) return;
    // Nobody let go: what is held is cancelled, not ended, so that nothing acts as if tapped.
    const Touch touch = *std::exchange(touch_, std::nullopt);
    const auto receiver = touch.receiver.lock();
    if (auto* widget = dynamic_cast<Widget*>(receiver.get())) {
        widget->onTouchCancelled();
    } else if (auto* layer = dynamic_cast<Layer*>(receiver.get()); layer && isOn()) {
        layer->onTouchCancelled(touch.point);
    }
}

void Input::wheel(Vec2 point, float notches) {
    if (touch_ || !isOn()) return;
    if (const auto widget = Widget::topmostAt(*director_.runningScene(), point)) widget->onWheel(notches);
}

void Input::keyPressed(Key key) {
    if (const auto box = editing()) box->onKey(key);
}

void Input::keyReleased(Key key) {
    if (isOn()) director_.runningScene()->layer().onKeyReleased(key);
}

void Input::textTyped(const std::string& text) {
    if (const auto box = editing()) box->insert(text);
}

void Input::textComposed(const std::string& text) {
    if (const auto box = editing()) box->setComposition(text);
}

std::shared_ptr<EditBox> Input::editing() const {
    auto box = focus_.lock();
    // Focus alone is not enough: the box must be usable and input on, or keys and text are
    // dropped.
    return box && box->isUsable() && isOn() ? box : nullptr;
}

void Input::moveFocus(const std::shared_ptr<EditBox>& box) {
    const auto old = focus_.lock();
    // Touching the focused box again must not make it lose and regain the focus.
    if (old == box) return;
    focus_ = box;
    if (old) old->setFocused(false);
    if (box) box->setFocused(true);
}

void Input::refresh() {
    if (!isOn()) releaseTouch();
    const auto box = editing();
    // `editing` gives null for a box that may no longer be edited, so this takes the focus from
    // it.
    moveFocus(box);
    const auto caret = box ? std::optional(box->caretInScene()) : std::nullopt;
    // The platform is told only when the caret has moved, appeared or gone.
    if (caret != std::exchange(caret_, caret)) platform().setTextCaret(caret);
}

}  // namespace engine
