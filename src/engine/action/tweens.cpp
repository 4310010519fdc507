// The actions that take time.

#include "engine/action/actions.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"

namespace engine::act {
namespace {

/// Shows the state at a progress from 0 to 1.
using Apply = std::function<void(double progress)>;

// Adds up frame time and shows it as progress. With a duration of 1 s and two frames of 0.7 s, the
// first shows 0.7 and returns nothing; the second shows 1 and returns the spare 0.4 s, which
// Sequence gives to its next step.
class Tween : public Action::Run {
public:
    Tween(Seconds duration, Apply apply) : duration_(duration), apply_(std::move(apply)) {}

    std::optional<Seconds> advance(Seconds dt) override {
        elapsed_ += dt;
        const bool ended = hasReached(elapsed_, duration_);
        // The end is passed as exactly 1, however far the frame overshoots, because between and
        // blink test for it to land on their final value.
        apply_(ended ? 1 : elapsed_ / duration_);
        if (!ended) return std::nullopt;
        // Never negative, even if hasReached accepts a time just short of the duration.
        return std::max(elapsed_ - duration_, Seconds::zero());
    }

private:
    Seconds duration_;
    Seconds elapsed_{};
    Apply apply_;
};

/// `begin` notes the node's state when the action starts and returns what changes it.
Action tween(Seconds duration, std::function<Apply(Node&)> begin) {
    // begin runs at every start, not when the action is built, so rotateBy 90 repeated goes from 0
    // to 90, then from 90 to 180.
    return Action([duration, begin = std::move(begin)](Action::Target& target) {
        return std::make_unique<Tween>(duration, begin(target.node));
    });
}

template <class Value>
Value between(Value from, Value to, double progress) {
    // Returns the target itself at the end, as the float sum could miss it by a rounding error.
    return progress >= 1 ? to : from + (to - from) * float(progress);
}

/// Which of `count` equal parts the progress lies in; a boundary belongs to the later part.
int partAt(double progress, int count) {
    // The small addend lifts products that rounding left just under a whole number; the minimum
    // keeps progress 1 in the last part, so of 4 parts it gives 3.
    return std::min(int(progress * count + 1e-6), count - 1);
}

Action fadeTo(Seconds duration, float opacity) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.opacity()](double t) { node.setOpacity(between(from, opacity, t)); };
    });
}

}  // namespace

Action delay(Seconds duration) {
    return tween(duration, [](Node&) { return [](double) {}; });
}

Action moveTo(Seconds duration, Vec2 target) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.position(), move = node.beginMove()](double t) {
            // A move that is no longer the latest leaves the position alone but still runs its
            // full time, so a sequence around it keeps its timing.
            if (node.isLatestMove(move)) node.setPosition(between(from, target, t));
        };
    });
}

Action scaleBy(Seconds duration, float factor) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.scale()](double t) { node.setScale(between(from, from * factor, t)); };
    });
}

Action scaleByAndBack(Seconds duration, float factor) {
    // The duration is that of each way. The weight falls from 1 to 0 at half time and rises again,
    // so the node ends at exactly the scale it started with.
    return tween(2 * duration, [=](Node& node) {
        return [=, &node, from = node.scale()](double t) {
            node.setScale(between(from * factor, from, std::abs(2 * t - 1)));
        };
    });
}

Action rotateBy(Seconds duration, float degrees) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.rotation()](double t) {
            node.setRotation(between(from, from + degrees, t));
        };
    });
}

Action turnBy(Seconds duration, float degrees) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.turn()](double t) { node.setTurn(between(from, from + degrees, t)); };
    });
}

Action blink(Seconds duration, int blinks) {
    return tween(duration, [=](Node& node) {
        return [=, &node, found = node.isVisible()](double t) {
            // Even parts hide and odd ones show: 2 blinks make 4 parts, hidden, shown, hidden,
            // shown. The end restores the visibility found at the start.
            node.setVisible(t >= 1 ? found : partAt(t, 2 * blinks) % 2 == 1);
        };
    });
}

// Starts from the opacity the node has, so an opaque node shows no change.
Action fadeIn(Seconds duration) {
    return fadeTo(duration, 1);
}

Action fadeOut(Seconds duration) {
    return fadeTo(duration, 0);
}

Action progressTo(Seconds duration, float percentage) {
    return tween(duration, [=](Node& node) {
        // Throws std::bad_cast at the start of the action if the node is of another type.
        auto& bar = dynamic_cast<ProgressTimer&>(node);
        return
            [=, &bar, from = bar.percentage()](double t) { bar.setPercentage(between(from, percentage, t)); };
    });
}

Action animate(std::vector<SpriteFrame> frames, Seconds perFrame) {
    // Worked out before the frames are moved into the lambda below, which leaves the vector
    // unspecified.
    const Seconds duration = perFrame * frames.size();
    return tween(duration, [frames = std::move(frames)](Node& node) {
        return [frames, &sprite = dynamic_cast<Sprite&>(node)](double t) {
            // Without frames partAt would give -1. With 3 frames, progress 0.5 gives frame 1, and
            // the last one stays on at the end.
            if (!frames.empty()) sprite.setFrame(frames[partAt(t, int(frames.size()))]);
        };
    });
}

}  // namespace engine::act
