/*
 * Sets up the screen and steers a level from the intro to the result. After the intro banner, play
 * starts at once or waits for a touch on the tip; only then do the fruits appear and the clock
 * count. Touches are turned into cells and passed on to the chain, as long as inputEnabled_ allows
 * it.
 */
#include "games/puzzle/fruit_links/scene.h"

#include <utility>

#include "games/kit/top_bar.h"
#include "games/puzzle/fruit_links/banner.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace fruit_links {
namespace {

constexpr int topBarZ = 3;

/// Smaller than the usual counter, as three stand side by side.
ui::Label& addNarrowCounter(ui::Node& screen, const std::string& badge, int value, int x) {
    const ui::At at{x, 82};
    ui::picture(screen, badge, {at, {0.6, 0.7}, topBarZ});
    // The number stands 18 design units to the right of the badge's own point.
    return ui::number(screen, value, {.size = 18}, {.at = at.point + ui::design({18, 0}), .z = topBarZ});
}

}  // namespace

bool GameSence23::init() {
    ui::playMusic("bgmusic_game23.mp3", 0.5f);
    ui::picture(*this, "game23_gamebg.png", {.at = {50, 0}, .z = -1, .anchor = {0.5f, 0}});
    // Sets timeBar_, which the clock's onSecond callback uses, so it has to come before the clock
    // starts.
    addTopBar();
    gateInfoRun(genGateInfoPic(*this, level().number), [this] { gateInfoRunCallBack(); });
    clock_.start(*this, {.seconds = 180,
                         .onSecond = [this] { timeBar_->setPercentage(clock_.percentageLeft()); },
                         .onResult = [this](bool won) { showResult(won); }});
    // The clock is set up but held, so that neither the banner nor the tip costs playing time.
    // startPlay lets it go.
    clock_.setCounting(false);
    return true;
}

void GameSence23::addTopBar() {
    ui::picture(*this, "game_top.png", {.at = {50, 86}, .z = topBarZ});
    timeBar_ = &kit::addTimeBar(*this, 89, topBarZ);
    addNarrowCounter(*this, "game_gate.png", level().number, 20);
    addNarrowCounter(*this, "game_target.png", targetOf(level().number), 50);
    pointsLabel_ = &addNarrowCounter(*this, "game_money.png", points_, 80);
    backButton_ = &ui::picture(*this, "btn_fallback.png", {.at = {90, 72}, .z = topBarZ});
}

// Levels 1 to 5 show their tip and leave the start to onTouchBegan; from level 6 on, play begins
// directly.
void GameSence23::gateInfoRunCallBack() {
    if (!teachesFeature(level().number)) return startPlay();
    tipSprite_ = &ui::picture(*this, ui::numbered("game23_tishi_", level().number), {{50, 40}, 0.75});
}

void GameSence23::startPlay() {
    ui::playEffect("ef_ready_go.mp3");
    addItem();
    clock_.setCounting(true);
    inputEnabled_ = true;
}

// Input goes off first, so a finger still on the board can no longer extend or finish a chain.
void GameSence23::showResult(bool won) {
    inputEnabled_ = false;
    if (won) level().recordWin();
    result_.show(*this, kit::ResultPanel::outcomeOf(won, level().isLast()), {});
}

// The order of the checks decides who gets the touch: the result panel once the clock is over,
// then the tip, then the back button, and last the board.
void GameSence23::onTouchBegan(ui::Vec2 point) {
    if (clock_.isOver()) return result_.act(*this, point);
    if (ui::hits(tipSprite_, point)) {
        ui::click();
        // The member is cleared as the sprite is removed, so later touches do not test a sprite
        // that is gone.
        std::exchange(tipSprite_, nullptr)->removeFromParent();
        return startPlay();
    }
    if (ui::hits(backButton_, point)) return keyback();
    // Checked after the back button, which therefore also works during the banner and the tip.
    if (!inputEnabled_) return;
    // A touch that was cut off, as by going to the background, has left its chain behind.
    while (!chain_.empty()) dropNewest();
    if (const auto cell = cellAt(point)) addQiPao(*cell);
}

// A move extends a chain but never begins one: a finger that came down outside the cells draws
// nothing when it slides onto them.
void GameSence23::onTouchMoved(ui::Vec2 point) {
    if (!inputEnabled_ || chain_.empty()) return;
    if (const auto cell = cellAt(point)) dragOnto(*cell);
}

void GameSence23::onTouchEnded(ui::Vec2 /*point*/) {
    if (inputEnabled_) boon();
}

}  // namespace fruit_links
