/*
 * Runs a quiz level through the phases held in phase_: memorising a picture, answering, judging
 * and the result. startAsk() ends the first phase, called either by the filled bar or by the
 * button. From then on a tap on an answer leads to userSelectAnswer(), whose blinking verdict
 * calls blinkCallback(), and that moves askNo_ to the next question or on to the result. Points
 * and stars gather in members and reach the store only in storeResult(), after the last question.
 */
#include "games/word/memory_quiz/scene.h"

#include <fmt/format.h>

#include "engine/resource/configuration.h"
#include "engine/service/key_value_store.h"
#include "games/kit/top_bar.h"
#include "shell/levels/stars.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace memory_quiz {
namespace {

namespace act = ui::act;

constexpr ui::Seconds memoriseSeconds = 30s;
constexpr int questionCount = 3;
// The picture that flies to the points has this number in its fixed name,
// game599_point_add100.png, so the two must change together.
constexpr int pointsPerAnswer = 100;
constexpr const char* pointsKey = "point_game599";
constexpr const char* buttonSound = "game599_buttonclick.wav";

}  // namespace

bool Game599GameSence::init() {
    ui::playMusic("game599_bgmusic_game.mp3");
    points_ = ui::storedPoints(pointsKey, 0);
    ui::background(*this, "game599_gamebg.png");
    addTopBar();
    addMemorisePhase();
    return true;
}

void Game599GameSence::addTopBar() {
    ui::picture(*this, "game599_kuang_top.png", {.at = {50, 82}});
    backButton_ = &ui::picture(*this, "game599_btn_fallback.png", {.at = {90, 82}});
    ui::picture(*this, "game599_game_gate.png", {{20, 82}, 0.5});
    ui::number(*this, level().number, {.size = 40}, {{22, 82.1}, 0.5});
    ui::picture(*this, "game599_game_money.png", {{60, 82}, 0.5});
    pointsLabel_ = &ui::number(*this, points_, {.size = 40}, {{62, 82.1}, 0.5});
}

void Game599GameSence::addMemorisePhase() {
    questionBg_ = &ui::picture(*this, "game599_question_bg.png", {{50, 48}, 0.92, 4});
    gatePicture_ = &ui::picture(*this, ui::numbered("game599_", level().number, ".jpg"), {{50, 48}, 1, 4});
    memoriseTitle_ = &ui::picture(*this, "game599_jiyishijian.png", {{50, 18}, 0.35});
    ui::pulse(*memoriseTitle_, 1.02f);
    progressBg_ = &ui::picture(*this, "game599_progessbg.png", {{50, 13}, 0.75});
    // Needs progressBg_ to exist, because the bar takes its position.
    runProgess();
    timeUpButton_ = &ui::picture(*this, "game599_button_timeup.png", {{50, 6}, 0.5});
}

void Game599GameSence::runProgess() {
    progressTimer_ = &kit::addFillingBar(*this, "game599_progess.png", {progressBg_->position(), 0.75},
                                         memoriseSeconds, [this] { startAsk(); });
}

// The back button is tried first and so works in every phase. Answers can be tapped only in
// Phase::Answering, which leaves them dead while a verdict blinks.
void Game599GameSence::onTouchBegan(ui::Vec2 point) {
    if (ui::hits(backButton_, point)) return keyback();
    if (phase_ == Phase::Memorising && ui::hits(timeUpButton_, point)) {
        ui::playEffect(buttonSound);
        return startAsk();
    }
    if (phase_ == Phase::Over) return onResultTouch(point);
    if (phase_ != Phase::Answering) return;
    for (int answer = 1; answer <= answerCount; ++answer) {
        if (ui::hits(answerBgs_[answer - 1], point)) return userSelectAnswer(answer);
    }
}

void Game599GameSence::startAsk() {
    // The list names its type because the pointers are of different classes and none would be
    // deduced. The nodes are hidden, not removed, since showResult() brings questionBg_ and
    // gatePicture_ back.
    for (ui::Node* node : std::initializer_list<ui::Node*>{progressBg_, progressTimer_, questionBg_,
                                                           gatePicture_, memoriseTitle_, timeUpButton_}) {
        node->stopAllActions();
        node->setVisible(false);
    }
    addAskAndAnswer();
    updateAskLabel();
    updateAnswerLabel();
    phase_ = Phase::Answering;
}

void Game599GameSence::addAskAndAnswer() {
    ui::picture(*this, "game599_bganswer_ask.png", {{50, 62}, {0.5, 0.3}});
    askLabel_ = &ui::label(*this, "", {.size = 60, .box = engine::Size{800, 800}}, {{50, 46}, 0.5});
    for (int i = 0; i < answerCount; ++i) {
        // The four rows lie at 40, 30, 20 and 10 and take the letters a to d.
        const int y = 40 - 10 * i;
        answerBgs_[i] =
            &ui::picture(*this, fmt::format("game599_bganswer_{}.png", "abcd"[i]), {{50, y}, 0.85});
        answerLabels_[i] = &ui::label(*this, "", {50, engine::black}, {{52, y}, 0.5});
    }
}

void Game599GameSence::updateAskLabel() {
    askLabel_->setText(ui::text(keyOf("ask")));
}

void Game599GameSence::updateAnswerLabel() {
    for (int i = 0; i < answerCount; ++i) {
        answerLabels_[i]->setText(ui::text(keyOf(fmt::format("answer{}", "ABCD"[i]))));
    }
}

// Question 2 of level 7 has its text under game599_ask_7_2 and its first answer under
// game599_answerA_7_2. The key follows askNo_, so the labels must be refreshed after askNo_ has
// moved.
std::string Game599GameSence::keyOf(const std::string& part) const {
    return fmt::format("game599_{}_{}_{}", part, level().number, askNo_);
}

bool Game599GameSence::isAnswerRight(int answer) const {
    // The table holds the number of the right answer, counted from 1 like the argument.
    return answer == engine::strings().number(keyOf("right"));
}

void Game599GameSence::userSelectAnswer(int answer) {
    // Leaving Phase::Answering here keeps a second tap during the blinking from being judged too.
    phase_ = Phase::Judging;
    const bool right = isAnswerRight(answer);
    const std::string verdict = right ? "game599_answer_right" : "game599_answer_wrong";
    const ui::Vec2 place = answerBgs_[answer - 1]->position();
    ui::playEffect(verdict + ".mp3");
    ui::picture(*this, verdict + ".png", {place, 0.4})
        .run(act::sequence(
            {act::blink(1.7s, 5), act::removeSelf(), act::call([this, right] { blinkCallback(right); })}));
    // A level that isn't new gives no points. The total grows at once, while the label follows
    // when the picture arrives.
    if (right && level().isNew) {
        points_ += pointsPerAnswer;
        playPointAnimam(place, pointsLabel_->position());
    }
}

void Game599GameSence::playPointAnimam(ui::Vec2 from, ui::Vec2 to) {
    auto& picture = ui::picture(*this, "game599_point_add100.png", {from, 0.55, 3, {0.5f, 0}});
    ui::flyTo(
        picture, ui::design({0, 50}).y, to, [this] { playPointAnimamFinishCallback(); }, 0.8s);
}

void Game599GameSence::playPointAnimamFinishCallback() {
    ui::playEffect("game599_money.mp3");
    pointsLabel_->setText(std::to_string(points_));
}

void Game599GameSence::blinkCallback(bool right) {
    if (right) ++rightCount_;
    // askNo_ is raised before the comparison: after question 3 it becomes 4, which ends the quiz.
    if (++askNo_ <= questionCount) {
        updateAskLabel();
        updateAnswerLabel();
        phase_ = Phase::Answering;
        return;
    }
    phase_ = Phase::Over;
    storeResult();
    showResult();
}

void Game599GameSence::storeResult() const {
    const std::string starKey = shell::memoryQuizStarKey(level().number);
    // A new level counts as won even without a right answer.
    if (level().isNew) {
        engine::store().setInt(pointsKey, points_);
        level().recordWin();
    }
    // On a new level the stars are written whatever their number, even 0. Otherwise only a better
    // result replaces them: with 2 stored, 1 right answer changes nothing and 3 are saved.
    if (level().isNew || rightCount_ > engine::store().getInt(starKey)) {
        engine::store().setInt(starKey, rightCount_);
    }
}

void Game599GameSence::showResult() {
    constexpr int z = 3;
    ui::playEffect("game599_game_success.mp3");
    ui::picture(*this, "game599_resultbg.png", {.z = z});
    // Both were created at z 4, so they lie above the result background at z 3.
    for (ui::Sprite* sprite : {questionBg_, gatePicture_}) {
        sprite->setPosition(ui::At{50, 65}.point);
        sprite->setVisible(true);
    }
    ui::picture(*this, "game599_chengji.png", {{50, 35}, 0.8, z});
    for (int star = questionCount; star >= 1; --star) {
        // With 2 right answers, the stars at x 25 and 50 get star2 and the one at 75 gets star1.
        ui::picture(*this, star <= rightCount_ ? "game599_star2.png" : "game599_star1.png",
                    {.at = {25 * star, 23}, .z = z});
    }
    const bool last = level().isLast();
    // The last level has no next button, so the back button moves to the middle and nextButton_
    // stays null.
    resultBackButton_ = &ui::picture(*this, "game599_resultbtn_back.png", {{last ? 50 : 30, 7}, 0.8, z});
    if (!last) nextButton_ = &ui::picture(*this, "game599_resultbtn_next.png", {{70, 7}, 0.8, z});
}

void Game599GameSence::onResultTouch(ui::Vec2 point) {
    if (ui::hits(resultBackButton_, point)) return keyback();
    if (ui::hits(nextButton_, point)) {
        ui::playEffect(buttonSound);
        nextLevel(ui::Transition::RotoZoom);
    }
}

}  // namespace memory_quiz
