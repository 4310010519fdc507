/*
 * Shows the back button, the chart of levels and the score bar. The scene pushes each new score
 * and level in; the board keeps neither.
 */
#include "games/action/fish/score_board.h"

#include "games/kit/top_bar.h"
#include "ui/effects.h"

namespace fish {

ScoreBoard::ScoreBoard()
    : backButton_(ui::picture(*this, "btn_fallback.png", {.at = {90, 75}})),
      chart_(ui::picture(*this, "game4_game_top_1.png", {.at = {50, 90}})),
      scoreBar_(kit::addTimeBar(*this, 94, 0)) {
    scoreBar_.setPercentage(0);
}

void ScoreBoard::showScore(int score, int targetScore) {
    // A score of 30 out of 120 fills 25 percent. The first case caps the bar and also avoids
    // dividing by a target of 0.
    scoreBar_.setPercentage(score >= targetScore ? 100 : float(score) / float(targetScore) * 100);
}

void ScoreBoard::updateTop(int level) {
    chart_.setPicture(ui::numbered("game4_game_top_", level));
}

ui::Vec2 ScoreBoard::placeOfLevel(int level) {
    // Starts at level 2, the first that can be reached by growing: level 2 takes 24 and level 5
    // takes 87. Level 1 must not be passed.
    constexpr float across[]{24, 42, 61, 87};
    return ui::At::percent({across[level - 2], 85});
}

}  // namespace fish
