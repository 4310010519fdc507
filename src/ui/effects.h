#pragma once

#include "engine/action/actions.h"
#include "ui/nodes.h"

/// The small movements that many screens share.
namespace ui {

using engine::Seconds;
namespace act = engine::act;

/// "fog_", 2 gives "fog_2.png".
std::string numbered(const std::string& prefix, int number, const std::string& ending = ".png");
/// The pictures numbered 1 to `count`.
std::vector<engine::SpriteFrame> frames(const std::string& prefix, int count);

/// Grows and shrinks back without end, 0.6 s each way.
void pulse(Node& node, float factor = 1.1f);
/// Twice a second, without end.
void blinkForever(Node& node);
/// Draws the eye to a node, such as the points that do not cover a help. It ends up visible.
void blinkTwice(Node& node);
/// Half a turn every 2 s, without end.
void spinForever(Node& node);
/// The quick swell of a pressed sprite, starting from `scale`.
void scaleOnce(Node& node, Scale scale);
/// Turns once, shrinks and grows back: how a result picture without buttons makes its entrance.
void tumble(Node& node);

/// Shows the frames round and round from now on, in place of all that the sprite was doing.
void animateForever(Sprite& sprite, std::vector<engine::SpriteFrame> frames, Seconds perFrame);
/// Plays the pictures numbered 1 to `count` once, and removes them.
void runAnimOnce(Node& parent, const std::string& prefix, int count, At at, Scale scale, Seconds perFrame,
                 int z = 3);
/// Rises by `rise` design pixels in 1 s, fades in 0.5 s and is gone.
void driftAway(Node& node, float rise);
/// A picture that stands on `at` and drifts away, 50 design pixels up.
void moveUpAndRemovSelf(Node& parent, const std::string& name, At at, Scale scale, int z = 3);
/// Lifts a node by `rise` window pixels, takes it to `target` in 0.5 s and removes it.
void flyTo(
    Node& node, float rise, Vec2 target, std::function<void()> onArrival = [] {}, Seconds riseTime = 1s);

}  // namespace ui
