#pragma once

#include <vector>

#include "engine/action/action.h"
#include "engine/geometry.h"
#include "engine/resource/texture.h"

/// Everything runs at an even pace and lands exactly on its end value.
namespace engine::act {

// Putting actions together. Time left over from one step goes to the next.

Action sequence(std::vector<Action> steps);
Action repeatForever(const Action& action);
Action delay(Seconds duration);
/// The callback may stop the node's actions, start others or remove the node.
Action call(std::function<void()> callback);
/// A callback that follows in the same sequence still runs, and the node is alive while it does.
Action removeSelf();

// Changing a node.

/// Takes the node over from a move that is under way; that one still keeps its time.
Action moveTo(Seconds duration, Vec2 target);
Action scaleBy(Seconds duration, float factor);
/// A scale-by and then its reverse, `duration` each way.
Action scaleByAndBack(Seconds duration, float factor);
/// Clockwise.
Action rotateBy(Seconds duration, float degrees);
/// About the vertical axis.
Action turnBy(Seconds duration, float degrees);
/// Each blink is hidden first and shown second. Ends with the visibility it found.
Action blink(Seconds duration, int blinks);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);

/// For a progress timer.
Action progressTo(Seconds duration, float percentage);

/// For a sprite. The frame shown last stays.
Action animate(std::vector<SpriteFrame> frames, Seconds perFrame);

}  // namespace engine::act
