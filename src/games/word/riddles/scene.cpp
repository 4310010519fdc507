/*
 * Sets up a riddle level whose answer may vary in length, on top of GuessScreen. A full answer
 * goes from onJudged(), which blinks a verdict, to showIsRightCallback(), which either reopens the
 * board or records the win and shows the result. Buying help fills in the whole answer, and that
 * answer is then judged like one the player spelt.
 */
#include "games/word/riddles/scene.h"

#include "ui/effects.h"
#include "ui/sound.h"

namespace riddles {
namespace {

namespace act = ui::act;

constexpr int helpCost = 2;
// What a Chinese character takes in UTF-8.
constexpr std::size_t fontBytes = 3;
constexpr engine::Color ink{111, 37, 3};

// With a tick a second and two ticks to judge, the verdict comes between 1 and 2 seconds after the
// last cell is filled.
constexpr spelling::GuessScreen::Rules rules{
    .prefix = "game598_",
    .pointsKey = "point_game598",
    .firstPoints = 200,
    .tick = 1s,
    .ticksToJudge = 2,
    .sounds = {.play = ui::playEffectIfSoundOpen,
               .move = ui::clickSound,
               .refusal = "ef_wrong2.mp3",
               .right = "result_success.mp3",
               .wrong = "result_fail.mp3",
               .money = "ef_money.mp3"},
};

std::string textOf(const std::string& what, int level) {
    return ui::text("game598_" + what + "_" + std::to_string(level));
}

spelling::Fonts answerOf(int level) {
    const std::string text = textOf("answer", level);
    spelling::Fonts answer;
    // Cuts the text into pieces of three bytes: 12 bytes make 4 characters. An incomplete piece at
    // the end is dropped, and a character of another width would shift all that follow.
    for (std::size_t at = 0; at + fontBytes <= text.size(); at += fontBytes)
        answer.push_back(text.substr(at, fontBytes));
    return answer;
}

// Serves as the source of distractors: number 7 gives the first character of level 7's answer. The
// pool is therefore as large as the number of levels.
std::string firstFontOf(int level) {
    return textOf("answer", level).substr(0, fontBytes);
}

}  // namespace

Game598GameSence::Game598GameSence() : PlayScene(rules) {}

bool Game598GameSence::init() {
    ui::playMusic("game598_bgmusic_game.mp3");
    ui::background(*this, "game598_gamebg.png");
    ui::picture(*this, "game598_top_gate.png", {{13, 82.3}, 0.65});
    ui::number(*this, id, {44}, {{15, 82.3}, 0.5});
    ui::picture(*this, "game598_top_point.png", {{36, 82.3}, 0.65});
    addPointLabel({39, 82.3});
    helpButton_ = &ui::picture(*this, "game598_top_btn_help.png", {{60, 82.3}, {0.6, 0.65}});
    backButton_ = &ui::picture(*this, "game598_top_btn_back.png", {{85, 82.3}, {0.6, 0.65}});
    ui::picture(*this, "game598_game_askbg.png", {{50, 61.5}, {0.55, 0.4}});
    ui::label(*this, textOf("ask", id), {46, ink, engine::Size{640, 600}}, {{52, 50}, 0.5});
    addBoard(answerOf(id), {level().all.count, firstFontOf}, {.cellY = 38, .gridLeft = 11.5f});
    return true;
}

bool Game598GameSence::onHelpTouch(ui::Vec2 point) {
    if (!ui::hits(helpButton_, point)) return false;
    // A full answer is about to be judged or already has been, so help is refused and costs
    // nothing.
    isAnswerComplete() ? refuse() : showHelp2();
    return true;
}

void Game598GameSence::showHelp2() {
    if (!checkPointsCover(helpCost)) return;
    // Kept for the rest of the level, so even an answer altered later earns no point.
    isHelpUsed_ = true;
    buyFonts(view().board().fontNum(), helpCost);
}

void Game598GameSence::onJudged(bool right) {
    ui::picture(*this, right ? "game598_answer_right.png" : "game598_answer_wrong.png", {{50, 36}, 0.55})
        .run(act::sequence({act::blink(1.6s, 4), act::removeSelf(),
                            act::call([this, right] { showIsRightCallback(right); })}));
}

void Game598GameSence::showIsRightCallback(bool right) {
    // The cells stay filled, and the player corrects them by tapping one to empty it.
    if (!right) return resumePlay();
    // Replaces the green that GuessScreen gave a right answer.
    view().changeTargetFontLabelColor(ink);
    level().recordWin();
    settlePoints(isHelpUsed_ ? 0 : 1);
    view().hiddenOrShowAllSelectFonts(false);
    addResultSprites();
}

void Game598GameSence::addResultSprites() {
    ui::picture(*this, "game598_result_bg.png", {{50, 16}, {0.55, 0.35}, resultZ});
    ui::label(*this, textOf("des", level().number), {.size = 40, .box = engine::Size{880, 600}},
              {{50.1, 8.8}, 0.5, resultZ});
    // Only a right answer gets this far, so the outcome is a success.
    addResultButtons(kit::ResultPanel::outcomeOf(true, level().isLast()), 5);
}

}  // namespace riddles
