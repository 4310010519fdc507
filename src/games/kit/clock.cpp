/*
 * Counts a round down by the second and reports its result once, at the first tick that finds the
 * state no longer running.
 */
#include "games/kit/clock.h"

#include "engine/scene/node.h"
#include "ui/sound.h"

namespace kit {

void Clock::start(engine::Node& owner, Rules rules) {
    rules_ = std::move(rules);
    secondsLeft_ = rules_.seconds;
    owner.every(1s, [this] { tick(); });
}

void Clock::settle(PlayState outcome) {
    if (isRunning()) state_ = outcome;
}

void Clock::tick() {
    if (over_) return;
    if (!isRunning()) {
        over_ = true;
        rules_.onResult(state_ == PlayState::Won);
    } else if (clockRunning_) {
        --secondsLeft_;
        if (rules_.onSecond) rules_.onSecond();
        if (secondsLeft_ <= 9) ui::playEffect("ef_clock.mp3");
        // Only settles the loss; onResult follows at the next tick, a second later.
        if (secondsLeft_ == 0) lose();
    }
}

}  // namespace kit
