/*
 * Holds the state of a spelling puzzle without drawing anything. initFonts() mixes the answer with
 * distractors, and Board records for each cell which candidate it holds. Whether a candidate is
 * taken is worked out from those cells, so emptying a cell also frees its candidate.
 */
#include "games/word/spelling/board.h"

#include <algorithm>
#include <utility>

#include "ui/random.h"

namespace spelling {
namespace {

// Sound content never comes near this. A missing or uniform strings table would be drawn from for ever.
constexpr int mostDraws = 100;

bool isFontInAnswer(const std::string& font, const Fonts& answer) {
    return std::ranges::find(answer, font) != answer.end();
}

std::string drawDistractor(const Fonts& answer, const Pool& pool) {
    std::string font;
    for (int draw = 0; draw < mostDraws; ++draw) {
        // Pool numbers start at 1, hence the added 1. After mostDraws tries the last draw is kept,
        // even if it is in the answer.
        font = pool.fontAt(ui::randomBelow(pool.size) + 1);
        if (!isFontInAnswer(font, answer)) break;
    }
    return font;
}

}  // namespace

Fonts initFonts(const Fonts& answer, const Pool& pool) {
    Fonts fonts;
    // An answer of 4 characters leaves 20 places for distractors. These are compared with the
    // answer but not with each other, so they may repeat.
    for (int i = 0; i < gridSize; ++i)
        fonts.push_back(i < std::ssize(answer) ? answer[i] : drawDistractor(answer, pool));
    ui::shuffleBySwaps(fonts);
    return fonts;
}

Board::Board(Fonts answer, Fonts candidates, Supply supply)
    : answerFonts_(std::move(answer)),
      selectFonts_(std::move(candidates)),
      supply_(supply),
      targetToSelect_(answerFonts_.size()) {}

std::optional<std::string> Board::fontIn(int cell) const {
    const auto candidate = targetToSelect_[cell];
    if (!candidate) return std::nullopt;
    return selectFonts_[*candidate];
}

bool Board::isAvailable(int candidate) const {
    return supply_ == Supply::Endless ||
           std::count(targetToSelect_.begin(), targetToSelect_.end(), candidate) == 0;
}

std::optional<int> Board::getCanUseTargetLabelTag() const {
    // A gap in the middle is filled before the cells after it.
    for (int cell = 0; cell < fontNum(); ++cell) {
        if (!targetToSelect_[cell]) return cell;
    }
    return std::nullopt;
}

bool Board::addOneFontFormSelectToTarget(int candidate) {
    const auto cell = getCanUseTargetLabelTag();
    if (!cell || !isAvailable(candidate)) return false;
    targetToSelect_[*cell] = candidate;
    return true;
}

bool Board::fontBackToSelectFromTarget(int cell) {
    return std::exchange(targetToSelect_[cell], std::nullopt).has_value();
}

void Board::reveal(int count) {
    targetToSelect_.assign(fontNum(), std::nullopt);
    // Goes through the candidates in grid order, so the shuffle decides which cells are filled.
    // For the answer ABAC and a grid that begins C, A, a count of 2 fills the last cell and then
    // the first. Each candidate fills one cell at most, so a repeated character needs a second
    // candidate.
    for (int candidate = 0; candidate < std::ssize(selectFonts_) && count > 0; ++candidate) {
        for (int cell = 0; cell < fontNum(); ++cell) {
            if (targetToSelect_[cell] || answerFonts_[cell] != selectFonts_[candidate]) continue;
            targetToSelect_[cell] = candidate;
            --count;
            break;
        }
    }
}

bool Board::isAnswerRight() const {
    for (int cell = 0; cell < fontNum(); ++cell) {
        // Compares characters, not candidate numbers, so equal candidates can stand in for each
        // other. An empty cell never matches.
        if (fontIn(cell) != answerFonts_[cell]) return false;
    }
    return true;
}

}  // namespace spelling
