/*
 * Runs a level of the tile game from the first tap to the return to the list. A tap toggles a
 * tile, the fourth chosen one starts judge(), and endAttempt() removes or frees the tiles once the
 * verdict picture has played. The level ends in finish(), called by the full time bar or after the
 * board is cleared, and tick() then leaves the screen. Meanwhile judging_, over_ and an open hint
 * decide which taps count.
 */
#include "games/word/idiom_tiles/scene.h"

#include <utility>

#include <fmt/ranges.h>

#include "engine/service/key_value_store.h"
#include "games/kit/top_bar.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace idiom_tiles {
namespace {

namespace act = ui::act;

constexpr const char* pointsKey = "point_game55";
constexpr int idiomReward = 10;
constexpr int hintCost = 30;
constexpr float helpButtonScale = 0.4f;

/// Where verdicts and hints appear, and points fly from.
ui::At messagePlace() {
    return {50, 40};
}

}  // namespace

bool GameSence55::init() {
    ui::playMusic("bgmusic_game55.mp3");
    points_ = ui::storedPoints(pointsKey, 100);
    ui::background(*this, "game55_gamebg.png");
    ui::picture(*this, "game55_kuang_top.png", {.at = {50, 80}});
    ui::pulse(ui::picture(*this, "game55_clock.png", {.at = {50, 95}}));
    ui::picture(*this, "game55_progessbg.png", {{50, 85}, {0.75, 0.86}});
    ui::number(*this, id, {25}, {.at = {24, 76}});
    pointsLabel_ = &ui::number(*this, points_, {25}, {.at = {62, 76}});
    helpButton_ = &ui::picture(*this, "game55_button_help.png", {{87, 76}, helpButtonScale});
    timeBar_ = &kit::addFillingBar(*this, "game55_progess.png", {{50, 85}, {0.75, 0.85}},
                                   ui::Seconds(totalSeconds), [this] { finish(false); });
    tiles_.emplace(*this, id);
    backButton_ = &ui::picture(*this, "btn_fallback.png", {{6, 69}, 0.7});
    every(1s, [this] { tick(); });
    return true;
}

void GameSence55::tick() {
    if (over_) {
        // Testing for equality makes the return happen once, on the third tick after the end, even
        // if more ticks follow.
        if (++endTicks_ == 3) returnToList(won_, ui::Transition::FadeDown);
    } else if (secondsLeft_-- <= 10) {
        // The value before the decrement is tested, so the sound starts on tick 171, when the
        // counter has gone from 180 to 10.
        ui::playEffect("game55_ticking_clock.mp3");
    }
}

void GameSence55::onTouchBegan(ui::Vec2 point) {
    if (ui::hits(backButton_, point)) return keyback();
    if (ui::hits(helpButton_, point)) return tapHelp();
    if (ui::hits(helpPanel_, point)) return closeHint();
    // Going back and closing a hint are handled above, so both still work after the end.
    if (over_) return;
    if (judging_ || helpPanel_) return ui::playEffect(ui::refusalSound);
    tapBoard(point);
}

void GameSence55::tapBoard(ui::Vec2 point) {
    const auto slot = tiles_->slotAt(point);
    if (!slot) return;
    ui::click();
    tiles_->toggle(*slot);
    if (tiles_->board().isChoiceFull()) judge();
}

void GameSence55::judge() {
    // Stays set for the 1.75 s of the move and the blink, so that taps cannot change the choice
    // before endAttempt() acts on it.
    judging_ = true;
    tiles_->pulseChoice();
    const bool right = tiles_->board().isChoiceRight();
    ui::playEffect(right ? "game55_round_right.mp3" : "game55_round_wrong.mp3");
    ui::picture(*this, right ? "game55_msg_right_bg.png" : "game55_msg_wrong_bg.png", {{-10, 40}, 0.5})
        .run(act::sequence({act::moveTo(0.75s, messagePlace().point), act::blink(1s, 2), act::removeSelf(),
                            act::call([this, right] { endAttempt(right); })}));
}

void GameSence55::endAttempt(bool right) {
    judging_ = false;
    if (!right) return tiles_->clearChoice();
    tiles_->removeChoice();
    // The reward is added before finish() stores the points; the other way round, the last 10
    // would be missing from the store.
    changePoints(idiomReward);
    if (tiles_->board().isCleared()) finish(true);
}

void GameSence55::tapHelp() {
    if (over_ || judging_) return;
    ui::scaleOnce(*helpButton_, helpButtonScale);
    // The price must be at hand even on a level won before, where changePoints() then charges
    // nothing.
    if (points_ >= hintCost && !helpPanel_) {
        ui::click();
        return showHint();
    }
    ui::playEffect(ui::refusalSound);
    if (points_ < hintCost) ui::blinkTwice(*pointsLabel_);
}

void GameSence55::showHint() {
    tiles_->clearChoice();
    const auto idiom = tiles_->board().hint();
    if (!idiom) return;
    helpPanel_ = &ui::picture(*this, "game55_msg_tishi.png", {messagePlace(), 0.9});
    helpLabel_ = &ui::label(*this, fmt::format("{}", fmt::join(*idiom, " ")), {42}, {.at = {50, 37}});
    changePoints(-hintCost);
}

void GameSence55::closeHint() {
    ui::click();
    // Setting the members to null tells onTouchBegan() that the board takes taps again.
    std::exchange(helpLabel_, nullptr)->removeFromParent();
    std::exchange(helpPanel_, nullptr)->removeFromParent();
}

void GameSence55::changePoints(int change) {
    if (!level().isNew) return;
    points_ += change;
    pointsLabel_->setText(std::to_string(points_));
    // The picture's name carries the amount, here 10 or 30, so another reward or cost needs a
    // picture of its own.
    const std::string name =
        ui::numbered(change > 0 ? "game55_point_add" : "game55_point_rm", std::abs(change));
    ui::flyTo(ui::picture(*this, name, {messagePlace(), 0.25, 1, {0.5f, 0}}), ui::design({0, 50}).y,
              pointsLabel_->position() - ui::design({0, 10}), [] { ui::playEffect("game55_money.mp3"); });
}

void GameSence55::finish(bool won) {
    // The bar may fill while the last four tiles are being judged; the loss stands.
    if (over_) return;
    over_ = true;
    won_ = won;
    timeBar_->stopAllActions();
    if (won && level().isNew) {
        level().recordWin();
        // After a loss nothing is stored, so what was earned and spent in this attempt is undone
        // when init() reads the store again.
        engine::store().setInt(pointsKey, points_);
    }
    ui::playEffect(won ? "game55_game_success.mp3" : "game55_game_fail.mp3");
    ui::picture(*this, "resultbg.png", {.z = 3});
    ui::tumble(
        ui::picture(*this, won ? "game55_img_win.png" : "game55_img_lose.png", {.at = {50, 45}, .z = 3}));
}

}  // namespace idiom_tiles
