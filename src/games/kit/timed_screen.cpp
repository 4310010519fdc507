/*
 * Joins the clock, the top bar and the result panel: each counted second updates the bar and then
 * the game, and the clock's result brings up the panel, which from then on gets the touches.
 */
#include "games/kit/timed_screen.h"

#include "ui/sound.h"

namespace kit {

void TimedScreen::addFrame(const Frame& frame) {
    const std::string game = "game" + std::to_string(level().all.game);
    ui::playMusic("bgmusic_" + game + ".mp3", 0.5f);
    ui::picture(*this, game + "_gamebg.png", {.at = {50, 0}, .z = -1, .anchor = {0.5f, 0}});
    // The bar must exist before the clock starts, since countSecond uses it unchecked. The result
    // layout is copied into the callback because the frame may be gone by then.
    topBar_.emplace(*this, frame.topBar, level().number, frame.seconds);
    clock_.start(*this, {.seconds = frame.seconds,
                         .onSecond = [this] { countSecond(); },
                         .onResult = [this, layout = frame.result](bool won) { showResult(won, layout); }});
}

void TimedScreen::countSecond() {
    topBar_->showTime(clock_.secondsLeft(), clock_.percentageLeft());
    onSecond();
}

void TimedScreen::showResult(bool won, const ResultPanel::Layout& layout) {
    if (won) level().recordWin();
    result_.show(*this, ResultPanel::outcomeOf(won, level().isLast()), layout);
}

void TimedScreen::onTouchBegan(ui::Vec2 point) {
    if (clock_.isOver()) return result_.act(*this, point);
    if (topBar_->backButtonHolds(point)) return keyback();
    onPlayTouch(point);
}

}  // namespace kit
