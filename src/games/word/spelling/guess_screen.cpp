/*
 * Carries the play that the spelling games share: taps, judging, points and result buttons. A pick
 * or a purchase ends in completeIfFilled(), which closes the board when no cell is empty; tick()
 * then waits a little, judges and hands over to onJudged() of the game. The game answers with
 * resumePlay() or with settlePoints() and its result. addPointLabel() has to run before any points
 * move, because their pictures fly to that label.
 */
#include "games/word/spelling/guess_screen.h"

#include "engine/service/key_value_store.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace spelling {
namespace {

using Choice = kit::ResultPanel::Choice;

constexpr engine::Color rightColor{4, 137, 4};
constexpr engine::Color wrongColor{202, 2, 3};
constexpr int gridColumns = 8;
constexpr int mostCellsInRow = 5;

}  // namespace

GuessScreen::GuessScreen(const kit::Level& level, const Rules& rules)
    : LevelScreen(level), rules_(rules), point_(ui::storedPoints(rules.pointsKey, rules.firstPoints)) {}

void GuessScreen::addPointLabel(ui::At at) {
    pointLabel_ = &ui::number(*this, point_, {44}, {at, 0.5});
}

void GuessScreen::addBoard(const Fonts& answer, const Pool& pool, Places places) {
    // Both lambdas capture by reference, so they may be called only while this method runs.
    // BoardView uses them in its constructor and doesn't keep the layout.
    const auto cellAt = [&, count = int(answer.size())](int cell) {
        // Centres the row on 50: four cells stand at 20, 40, 60 and 80.
        return count <= mostCellsInRow ? ui::At(60 - 10 * count + 20 * cell, places.cellY) : ui::At(0, 2);
    };
    const auto candidateAt = [&](int candidate) {
        // Candidate 10 is row 1, column 2, so it stands at gridLeft + 22 and height 17.
        const auto [row, column] = std::div(candidate, gridColumns);
        return ui::At(places.gridLeft + 11 * column, 25 - 8 * row);
    };
    view_.emplace(*this, Board(answer, initFonts(answer, pool)),
                  BoardView::Layout{.prefix = rules_.prefix, .cellAt = cellAt, .candidateAt = candidateAt});
    every(rules_.tick, [this] { tick(); });
}

void GuessScreen::keyback() {
    play(ui::clickSound);
    backToList();
}

void GuessScreen::onTouchBegan(ui::Vec2 point) {
    if (ui::hits(backButton_, point)) return keyback();
    if (const Choice choice = result_.choiceAt(point); choice != Choice::None) return choose(choice);
    // Help comes before the board and is offered the tap even when the answer is complete, so each
    // game decides for itself what help does then.
    if (!onHelpTouch(point) && !isAnswerComplete_) tapBoard(point);
}

void GuessScreen::choose(Choice choice) {
    // Until the final change of points has landed and been stored, the result buttons are refused.
    if (!isResultReady_) return refuse();
    if (choice == Choice::Main) return keyback();
    play(rules_.sounds.move);
    choice == Choice::Retry ? retry(ui::Transition::RotoZoom) : nextLevel(ui::Transition::RotoZoom);
}

void GuessScreen::tapBoard(ui::Vec2 point) {
    const BoardView::Tap tap = view_->tap(point);
    if (tap == BoardView::Tap::Refused) refuse();
    // A tap that misses everything ends here without a sound.
    if (tap != BoardView::Tap::Moved) return;
    play(rules_.sounds.move);
    completeIfFilled();
}

void GuessScreen::completeIfFilled() {
    isAnswerComplete_ = view_->board().isAnswerFinish();
    if (isAnswerComplete_) view_->startBlinking();
}

void GuessScreen::tick() {
    // Ticks are counted only while the answer is complete. The count then runs on past
    // ticksToJudge, so the test for equality lets an answer be judged once until resumePlay() sets
    // it back to 0.
    if (!isAnswerComplete_ || ++tickCount_ != rules_.ticksToJudge) return;
    const bool right = view_->board().isAnswerRight();
    view_->stopBlinking();
    view_->changeTargetFontLabelColor(right ? rightColor : wrongColor);
    play(right ? rules_.sounds.right : rules_.sounds.wrong);
    onJudged(right);
}

void GuessScreen::resumePlay() {
    // Both must be reset: the flag opens the board to taps, and the count allows another
    // judgement.
    isAnswerComplete_ = false;
    tickCount_ = 0;
    view_->changeTargetFontLabelColor(engine::black);
}

bool GuessScreen::checkPointsCover(int cost) const {
    if (point_ >= cost) return true;
    refuse();
    ui::blinkTwice(*pointLabel_);
    return false;
}

void GuessScreen::buyFonts(int count, int cost) {
    play(rules_.sounds.move);
    playPointAnimam(-cost, false);
    view_->reveal(count);
    // A purchase can fill the last cell just as a tap can.
    completeIfFilled();
}

void GuessScreen::settlePoints(int change) {
    // With no change to show, or on a level that isn't new, the buttons work at once. Otherwise
    // they wait for the picture's flight.
    isResultReady_ = change == 0 || !level().isNew;
    if (!isResultReady_) playPointAnimam(change, true);
}

void GuessScreen::playPointAnimam(int change, bool endsLevel) {
    // A change of -2 asks for the point_rm picture numbered 2, so a new cost or prize needs a
    // picture of its own.
    const std::string name = ui::numbered(change > 0 ? "point_add" : "point_rm", std::abs(change));
    auto& picture = ui::picture(*this, rules_.prefix + name, {{50, 35}, 0.3, 3, {0.5f, 0}});
    ui::flyTo(picture, ui::design({0, 50}).y, pointLabel_->position(), [this, change, endsLevel] {
        playPointAnimamFinishCallback(change);
        if (endsLevel) isResultReady_ = true;
    });
}

void GuessScreen::playPointAnimamFinishCallback(int change) {
    // The total stops at 0: a wrong answer at 0 points leaves 0.
    point_ = std::max(point_ + change, 0);
    play(rules_.sounds.money);
    pointLabel_->setText(std::to_string(point_));
    engine::store().setInt(rules_.pointsKey, point_);
}

void GuessScreen::addResultButtons(kit::ResultPanel::Outcome outcome, float y) {
    result_.showButtons(
        *this, outcome,
        {.buttonY = y, .mainX = 25, .nextX = 75, .buttonPrefix = rules_.prefix, .z = resultZ});
}

}  // namespace spelling
