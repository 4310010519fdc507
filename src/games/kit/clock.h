#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace kit {

enum class PlayState { Running = 0, Lost = 1, Won = 2 };

/// The one-second clock of a play scene, and the play state that it watches. A win or a loss takes
/// effect at once but is shown at the next tick. Running out of time loses.
class Clock {
public:
    struct Rules {
        int seconds = 600;
        /// After each second that was counted.
        std::function<void()> onSecond;
        /// At the tick that ends the round.
        std::function<void(bool won)> onResult;
    };

    /// Ticks for as long as `owner` lives, which must not be longer than the clock does.
    void start(engine::Node& owner, Rules rules);
    /// While it does not count, it still shows a result.
    void setCounting(bool counting) { clockRunning_ = counting; }

    /// The first outcome stands.
    void win() { settle(PlayState::Won); }
    void lose() { settle(PlayState::Lost); }
    /// A win that also takes the place of a loss, as long as that has not been shown.
    void winAfterAll() {
        if (!over_) state_ = PlayState::Won;
    }

    PlayState state() const { return state_; }
    bool isRunning() const { return state_ == PlayState::Running; }
    /// The result has been shown.
    bool isOver() const { return over_; }
    int secondsLeft() const { return secondsLeft_; }
    float percentageLeft() const { return 100 * float(secondsLeft_) / float(rules_.seconds); }

private:
    void settle(PlayState outcome);
    void tick();

    Rules rules_;
    int secondsLeft_ = 0;
    PlayState state_ = PlayState::Running;
    bool clockRunning_ = true;
    bool over_ = false;
};

}  // namespace kit
