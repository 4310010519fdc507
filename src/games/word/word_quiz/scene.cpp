/*
 * Plays a level as a run of timed questions. Once the opening banner has left, showAsk lays out a
 * question and slides its candidates in, and the last slide to end sets askActive_, which lets
 * board taps and the clock through. A finished answer or a spent clock clears that flag, and
 * updateData then brings the next question or, after the last, the result. An answer gets there
 * only when its flying point lands, a timeout at once.
 */
#include "games/word/word_quiz/scene.h"

#include <fmt/format.h>

#include "games/word/word_quiz/questions.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace word_quiz {
namespace {

namespace act = ui::act;
using spelling::BoardView;

constexpr int columns = 7;
// In design pixels a second.
constexpr float slideSpeed = 500;

// Needs a fontNum from 1 to longestAnswer, since it picks the row: two cells stand at x = 38 and
// 58.
ui::At cellPlace(int cell, int fontNum) {
    constexpr int xs[longestAnswer][longestAnswer]{{48}, {38, 58}, {32, 48, 64}};
    return {xs[fontNum - 1][cell], 32};
}

// Rows fill from the left: candidate 8 is in column 1 of the lower row, at x = 11 + 13 = 24 and y
// = 8.
ui::At candidatePlace(int candidate) {
    return {11 + 13 * (candidate % columns), candidate < columns ? 15 : 8};
}

// Past the right edge but already at the final height, so a horizontal slide is enough to bring it
// in.
ui::At waitingPlace(int candidate) {
    return ui::Vec2{ui::At(110, 0).point.x, candidatePlace(candidate).point.y};
}

ui::Label& addCounter(ui::Node& screen, const char* badge, float badgeX, float textX, float y) {
    ui::picture(screen, badge, {{badgeX, y}, 0.5});
    return ui::label(screen, "", {40}, {{textX, y}, 0.5});
}

}  // namespace

bool GameSence408::init() {
    ui::playMusic("bgmusic_game408.mp3");
    gateInfoRun();
    ui::background(*this, "game408_gamebg.png");
    backButton_ = &ui::picture(*this, "btn_fallback.png", {.at = {7, 79}, .z = 3});
    // Started once and not anew for each question, so the first second of a question can be
    // shorter than a full one.
    every(1s, [this] { tick(); });
    return true;
}

// Until the last step of the banner calls initGame, the labels are null and askActive_ is false,
// so ticks and board taps do nothing.
void GameSence408::gateInfoRun() {
    if (GameUtil::isEffectOpen) ui::playEffect("game408_gateinfo.mp3");
    ui::picture(*this, ui::numbered("game408_start_game_", id), {{140, 50}, 0.5})
        .run(act::sequence({act::moveTo(1.5s, ui::At(50, 50).point), act::scaleByAndBack(1s, 1.2f),
                            act::moveTo(1.7s, ui::At(-40, 50).point), act::removeSelf(),
                            act::call([this] { initGame(); })}));
}

void GameSence408::initGame() {
    addCounter(*this, "game408_game_gate.png", 29, 33, 73).setText(std::to_string(level().number));
    askNoLabel_ = &addCounter(*this, "game408_game_total.png", 71, 74, 73);
    rightLabel_ = &addCounter(*this, "game408_game_right.png", 29, 32, 67);
    timeLabel_ = &addCounter(*this, "game408_game_time.png", 71, 74, 67);
    askLabel_ = &ui::label(*this, "", {50, engine::black, engine::Size{780, 640}}, {{50, 40}, 0.5});
    updateRight();
    showAsk();
}

void GameSence408::updatePoint() const {
    askNoLabel_->setText(fmt::format("{} / {}", askNo_, askCount));
}

void GameSence408::updateRight() const {
    rightLabel_->setText(fmt::format("{} / {}", rightCount_, needRightAskNum(level().number)));
}

void GameSence408::updateTime() const {
    timeLabel_->setText(std::to_string(timeLeft_));
}

void GameSence408::showAsk() {
    timeLeft_ = secondsPerAsk;
    updatePoint();
    updateTime();
    const Question question = questionOf(level().number, askNo_);
    askLabel_->setText(question.text);
    if (view_) view_->remove();
    view_.emplace(
        *this, question.board,
        BoardView::Layout{.prefix = "game408_",
                          .cellScale = 1,
                          .cellFontSize = 70,
                          .cellAt = [&](int cell) { return cellPlace(cell, question.board.fontNum()); },
                          .candidateAt = waitingPlace});
    // Counted in step with candidates(), whose order has to match the indices given to
    // waitingPlace, or a tile would slide along the wrong row.
    int candidate = 0;
    for (const BoardView::Tile& tile : view_->candidates()) {
        const float x = candidatePlace(candidate++).point.x;
        spriteMoveTo(*tile.plate, x);
        spriteMoveTo(*tile.label, x);
    }
}

void GameSence408::spriteMoveTo(ui::Node& node, float x) {
    // The time follows from the distance, so tiles share one speed and those bound for the left
    // arrive last: 250 design pixels take 0.5 s.
    const ui::Seconds duration(std::abs(node.position().x - x) / (slideSpeed * ui::designScale().y));
    ++movesUnderWay_;
    node.run(act::sequence({act::delay(0.12s), act::moveTo(duration, {x, node.position().y}),
                            act::call([this] { spriteMoveToCallback(); })}));
}

// Plate and label count separately, so 7 candidates make 14 moves, and play opens when the 14th
// ends.
void GameSence408::spriteMoveToCallback() {
    if (--movesUnderWay_ == 0) askActive_ = true;
}

void GameSence408::onTouchBegan(ui::Vec2 point) {
    if (ui::hits(backButton_, point)) {
        keyback();
    } else if (ui::hits(retryButton_, point)) {
        ui::click();
        retry(ui::Transition::RotoZoom);
    } else if (ui::hits(nextButton_, point)) {
        ui::click();
        nextLevel(ui::Transition::RotoZoom);
    } else if (askActive_) {
        tapBoard(point);
    }
}

void GameSence408::tapBoard(ui::Vec2 point) {
    const BoardView::Tap tap = view_->tap(point);
    if (tap == BoardView::Tap::Refused) ui::playEffect("game408_wrong.mp3");
    if (tap != BoardView::Tap::Moved) return;
    ui::click();
    if (!view_->board().isAnswerFinish()) return;
    // Stops the clock and further taps while the mark and the point are shown, so that a question
    // is not judged twice.
    askActive_ = false;
    showRoundResult(view_->board().isAnswerRight());
}

void GameSence408::tick() {
    if (!askActive_) return;
    --timeLeft_;
    updateTime();
    // Heard at 5, 4, 3, 2, 1 and also at 0, since the test for time running out comes after it.
    if (timeLeft_ <= 5) ui::playEffect("game408_ticking_clock.mp3");
    if (timeLeft_ > 0) return;
    askActive_ = false;
    ui::picture(*this, "game408_timeup.png", {{48, 25}, 0.4, 3})
        .run(act::sequence({act::blink(0.9s, 2), act::removeSelf()}));
    // No point flies here, so the game moves on while the time-up picture is still blinking.
    updateData();
}

void GameSence408::showRoundResult(bool right) {
    const std::string name = right ? "game408_answer_right" : "game408_answer_wrong";
    ui::playEffect(name + ".mp3");
    auto& mark = ui::picture(*this, name + ".png", {{48, 25}, 0.4});
    playPointAnimam(mark.position(), right);
    mark.run(act::sequence({act::blink(1.5s, 4), act::removeSelf()}));
}

void GameSence408::playPointAnimam(ui::Vec2 from, bool right) {
    auto& point = ui::picture(*this, right ? "game408_point_1.png" : "game408_point_0.png",
                              {.at = from, .scale = 0.35, .anchor = {0.5f, 0}});
    ui::flyTo(point, 50, rightLabel_->position(), [this, right] { playPointAnimamFinishCallback(right); });
}

// The count has to rise first: after the last question updateData compares it with the pass mark.
void GameSence408::playPointAnimamFinishCallback(bool right) {
    if (right) ++rightCount_;
    updateRight();
    updateData();
}

void GameSence408::updateData() {
    if (askNo_ < askCount) return changeToNextAsk();
    // Level 1 needs 2 * 1 + 12 = 14 of the 30 answers, and exactly 14 passes.
    const bool pass = rightCount_ >= needRightAskNum(level().number);
    ui::playEffect(pass ? "game408_gate_success.mp3" : "game408_gate_fail.mp3");
    if (pass) level().recordWin();
    addResultSprites(pass);
}

void GameSence408::changeToNextAsk() {
    ui::playEffect("game408_change.mp3");
    ++askNo_;
    showAsk();
}

void GameSence408::addResultSprites(bool pass) {
    const char* passed = level().isLast() ? "game408_result_finish.png" : "game408_result_success.png";
    ui::picture(*this, pass ? passed : "game408_result_fail.png", {{50, 35}, 0.85});
    ui::number(*this, needRightAskNum(level().number), {33}, {.at = {53.5, 37.8}, .anchor = {0, 0.5f}});
    ui::number(*this, rightCount_, {33}, {.at = {53.5, 32.3}, .anchor = {0, 0.5f}});
    retryButton_ = &ui::picture(*this, "game408_btn_retry.png", {{32, 24.5}, 0.75});
    // Made only after a pass with a level still to come; otherwise nextButton_ stays null.
    if (pass && !level().isLast())
        nextButton_ = &ui::picture(*this, "game408_btn_start.png", {{68, 24.5}, 0.75});
}

}  // namespace word_quiz
