/*
 * Sets up a level in which a picture is answered with four characters, and leaves the taps, the
 * timing and the points to GuessScreen. That class calls back twice: onHelpTouch() for a tap that
 * may belong to a help button, and onJudged() once a full answer has been judged. The answer stays
 * closed after that, since resumePlay() is not called here.
 */
#include "games/word/picture_idioms/scene.h"

#include "ui/effects.h"
#include "ui/sound.h"

namespace picture_idioms {
namespace {

constexpr int fontNum = 4;
constexpr int helpFonts = 2;
constexpr int helpCost = 2;
constexpr int answerCost = 5;
constexpr float helpButtonScale = 0.8f;
// The characters of the first 140 levels.
constexpr int distractorKeys = 560;

// The ticks run from the making of the board, not from the last pick. A full answer is judged at
// the fourth tick after it, so between 1.5 and 2 seconds later.
constexpr spelling::GuessScreen::Rules rules{
    .prefix = "game596_",
    .pointsKey = "point_game596",
    .firstPoints = 20,
    .tick = 0.5s,
    .ticksToJudge = 4,
    .sounds = {.play = ui::playEffect,
               .move = "game596_buttonclick.mp3",
               .refusal = "game596_wrong.mp3",
               .right = "game596_game_success.mp3",
               .wrong = "game596_game_fail.mp3",
               .money = "game596_money.mp3"},
};

std::string fontAt(int key) {
    return ui::text("game596_font_" + std::to_string(key));
}

spelling::Fonts answerOf(int level) {
    spelling::Fonts answer;
    // Level 3 takes the keys 9 to 12.
    for (int i = 1; i <= fontNum; ++i) answer.push_back(fontAt(fontNum * (level - 1) + i));
    return answer;
}

}  // namespace

Game596GameSence::Game596GameSence() : PlayScene(rules) {}

bool Game596GameSence::init() {
    ui::playMusic("game596_bgmusic_game.mp3");
    ui::background(*this, "game596_gamebg.png");
    ui::picture(*this, "game596_game_top_bg.png", {{50, 83.5}, {0.8, 0.28}});
    backButton_ = &ui::picture(*this, "game596_btn_fallback.png", {{10, 83.5}, 0.8});
    ui::picture(*this, "game596_gate.png", {{45, 83.5}, 0.65});
    ui::number(*this, id, {44}, {{47, 83.5}, 0.5});
    ui::picture(*this, "game596_point.png", {{83, 83.5}, 0.65});
    addPointLabel({85, 83.5});
    helpButton_ = &ui::picture(*this, "game596_button_help.png", {{11, 60}, helpButtonScale});
    answerButton_ = &ui::picture(*this, "game596_button_answer.png", {{89, 60}, helpButtonScale});
    ui::picture(*this, "game596_picbg.png", {{50, 60}, 0.66});
    ui::picture(*this, ui::numbered("game596_obj_", id, ".jpg"), {.at = {50, 60}});
    addBoard(answerOf(id), {distractorKeys, fontAt}, {.cellY = 35, .gridLeft = 11});
    return true;
}

bool Game596GameSence::onHelpTouch(ui::Vec2 point) {
    // If the first button isn't hit, the second is assumed, and the next line checks it.
    ui::Sprite* button = ui::hits(helpButton_, point) ? helpButton_ : answerButton_;
    if (!ui::hits(button, point)) return false;
    // With a full answer the tap does nothing, but it still counts as handled.
    if (!isAnswerComplete()) {
        ui::scaleOnce(*button, helpButtonScale);
        button == helpButton_ ? showHelp1() : showHelp2();
    }
    return true;
}

void Game596GameSence::showHelp1() {
    if (!checkPointsCover(helpCost)) return;
    // This help works once a level. Its purchase empties the cells before it fills two, so the
    // player's own picks are lost.
    if (isHelp1Used_) return refuse();
    isHelp1Used_ = true;
    buyFonts(helpFonts, helpCost);
}

void Game596GameSence::showHelp2() {
    if (!checkPointsCover(answerCost)) return;
    // Remembered so that a bought answer earns no point in onJudged(). No check for a second use
    // is needed: all four cells are filled, which closes the help buttons.
    isHelp2Used_ = true;
    buyFonts(fontNum, answerCost);
}

void Game596GameSence::onJudged(bool right) {
    // The result picture and buttons at heights 17 and 12 take the place of the candidates.
    view().hiddenOrShowAllSelectFonts(false);
    if (right) {
        level().recordWin();
        settlePoints(isHelp2Used_ ? 0 : 1);
    } else {
        settlePoints(-1);
    }
    addResultSprites(right);
}

void Game596GameSence::addResultSprites(bool success) {
    const char* won = level().isLast() ? "game596_result_finish.png" : "game596_result_success.png";
    ui::picture(*this, success ? won : "game596_result_fail.png", {{50, 17}, {0.9, 0.8}, resultZ});
    addResultButtons(kit::ResultPanel::outcomeOf(success, level().isLast()), 12);
}

}  // namespace picture_idioms
