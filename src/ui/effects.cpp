/*
 * Builds each movement as an action and leaves it to the node to run, so a call returns before
 * anything has moved. Effects that end in removeSelf take their node out of the scene, and callers
 * should not hold on to it.
 */
#include "ui/effects.h"

namespace ui {

std::string numbered(const std::string& prefix, int number, const std::string& ending) {
    return prefix + std::to_string(number) + ending;
}

std::vector<engine::SpriteFrame> frames(const std::string& prefix, int count) {
    std::vector<engine::SpriteFrame> all;
    for (int n = 1; n <= count; ++n) all.push_back(engine::SpriteFrame::whole(numbered(prefix, n)));
    return all;
}

void pulse(Node& node, float factor) {
    node.run(act::repeatForever(act::scaleByAndBack(0.6s, factor)));
}

void blinkForever(Node& node) {
    node.run(act::repeatForever(act::blink(1s, 2)));
}

void blinkTwice(Node& node) {
    // A blink cut short could leave the node hidden, so it is shown again before the new one
    // starts. Other actions, such as a pulse, end as well.
    node.stopAllActions();
    node.setVisible(true);
    node.run(act::blink(1s, 2));
}

void spinForever(Node& node) {
    node.run(act::repeatForever(act::rotateBy(2s, 180)));
}

void scaleOnce(Node& node, Scale scale) {
    node.setScale(scale.factors);
    node.run(act::scaleByAndBack(0.05s, 1.2f));
}

void tumble(Node& node) {
    node.run(act::sequence({act::rotateBy(0.9s, 360), act::scaleByAndBack(0.5s, 0.1f)}));
}

// The vector must not be empty: its first frame is shown at once, before the vector is moved into
// the action.
void animateForever(Sprite& sprite, std::vector<engine::SpriteFrame> frames, Seconds perFrame) {
    sprite.stopAllActions();
    sprite.setFrame(frames.front());
    sprite.run(act::repeatForever(act::animate(std::move(frames), perFrame)));
}

void runAnimOnce(Node& parent, const std::string& prefix, int count, At at, Scale scale, Seconds perFrame,
                 int z) {
    picture(parent, numbered(prefix, 1), {at, scale, z})
        .run(act::sequence({act::animate(frames(prefix, count), perFrame), act::removeSelf()}));
}

// The target is worked out once, from the position at the call. In a window 1600 high, a rise of
// 50 becomes 100 pixels.
void driftAway(Node& node, float rise) {
    node.run(act::sequence(
        {act::moveTo(1s, node.position() + design({0, rise})), act::fadeOut(0.5s), act::removeSelf()}));
}

void moveUpAndRemovSelf(Node& parent, const std::string& name, At at, Scale scale, int z) {
    driftAway(picture(parent, name, {at, scale, z, {0.5f, 0}}), 50);
}

// onArrival comes after the removal, so it must not count on the node still being in its parent.
void flyTo(Node& node, float rise, Vec2 target, std::function<void()> onArrival, Seconds riseTime) {
    node.run(act::sequence({act::moveTo(riseTime, node.position() + Vec2{0, rise}), act::moveTo(0.5s, target),
                            act::removeSelf(), act::call(std::move(onArrival))}));
}

}  // namespace ui
