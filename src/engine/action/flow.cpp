// The actions that order other actions, and those that take no time.

#include "engine/action/actions.h"
#include "engine/scene/node.h"

namespace engine::act {
namespace {

class Sequence : public Action::Run {
public:
    Sequence(Action::Target& target, std::shared_ptr<const std::vector<Action>> steps, bool forever)
        : target_(target), steps_(std::move(steps)), forever_(forever) {
        if (!steps_->empty()) current_ = steps_->front().start(target_);
    }

    std::optional<Seconds> advance(Seconds dt) override {
        std::optional<Seconds> leftAtLastRound;
        while (current_) {
            const auto left = current_->advance(dt);
            if (!left || target_.stopped) return std::nullopt;
            dt = *left;
            index_ = (index_ + 1) % steps_->size();
            if (index_ == 0 && !forever_) break;
            current_ = (*steps_)[index_].start(target_);
            if (index_ == 0) {
                // A round that takes no time would never hand the frame back.
                if (leftAtLastRound == dt) return std::nullopt;
                leftAtLastRound = dt;
            }
        }
        return dt;
    }

private:
    Action::Target& target_;
    std::shared_ptr<const std::vector<Action>> steps_;
    bool forever_;
    std::size_t index_ = 0;
    std::unique_ptr<Action::Run> current_;
};

class Instant : public Action::Run {
public:
    explicit Instant(std::function<void()> deed) : deed_(std::move(deed)) {}

    std::optional<Seconds> advance(Seconds dt) override {
        deed_();
        return dt;
    }

private:
    std::function<void()> deed_;
};

Action inOrder(std::vector<Action> steps, bool forever) {
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return Action(
        [=](Action::Target& target) { return std::make_unique<Sequence>(target, shared, forever); });
}

Action instant(std::function<void(Action::Target&)> deed) {
    // Shared, so that a callback which counts its calls is the same one in every round of a repeat.
    const auto shared = std::make_shared<decltype(deed)>(std::move(deed));
    return Action([shared](Action::Target& target) {
        return std::make_unique<Instant>([shared, &target] { (*shared)(target); });
    });
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    return inOrder(std::move(steps), false);
}

Action repeatForever(const Action& action) {
    return inOrder({action}, true);
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Action::Target&) { callback(); });
}

Action removeSelf() {
    return instant([](Action::Target& target) {
        target.node.removeFromParent();
        // The removal has stopped all of the node's actions; this one may still finish its frame.
        target.stopped = false;
    });
}

}  // namespace engine::act
