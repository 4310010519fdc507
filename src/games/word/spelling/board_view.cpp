/*
 * Draws a Board as plates with labels and turns taps into changes of it. Cells and candidates sit
 * in their vectors under the numbers that the board uses. After a change showFonts() sets the
 * labels anew from the board, so what is seen isn't tracked separately.
 */
#include "games/word/spelling/board_view.h"

#include <utility>

#include "ui/effects.h"

namespace spelling {

BoardView::BoardView(ui::Node& screen, Board board, const Layout& layout) : board_(std::move(board)) {
    addTargetFontBgAndLabel(screen, layout);
    addSelectFontBgAndLabel(screen, layout);
    showFonts();
}

void BoardView::addTargetFontBgAndLabel(ui::Node& screen, const Layout& layout) {
    for (int cell = 0; cell < board_.fontNum(); ++cell) {
        const ui::At at = layout.cellAt(cell);
        cells_.push_back({&ui::picture(screen, layout.prefix + "target_font_bg.png", {at, layout.cellScale}),
                          &ui::label(screen, "", {layout.cellFontSize, engine::black}, {at, 0.5})});
    }
}

void BoardView::addSelectFontBgAndLabel(ui::Node& screen, const Layout& layout) {
    for (const std::string& font : board_.selectFonts()) {
        // The size before the push is the number of the candidate being added.
        const ui::At at = layout.candidateAt(int(candidates_.size()));
        candidates_.push_back({&ui::picture(screen, layout.prefix + "select_font_bg.png", {at, 0.8}),
                               &ui::label(screen, font, {60}, {at, 0.5})});
    }
}

void BoardView::showFonts() const {
    for (int cell = 0; cell < board_.fontNum(); ++cell) {
        const auto font = board_.fontIn(cell);
        // Only labels are hidden here. The plates remain, so an empty cell or a taken candidate
        // can still be hit, and move() then reports Tap::Refused.
        cells_[cell].label->setText(font.value_or(""));
        cells_[cell].label->setVisible(font.has_value());
    }
    for (int candidate = 0; candidate < std::ssize(candidates_); ++candidate)
        candidates_[candidate].label->setVisible(board_.isAvailable(candidate));
}

BoardView::Tap BoardView::tap(ui::Vec2 point) {
    const Tap outcome = move(point);
    if (outcome == Tap::Moved) showFonts();
    return outcome;
}

BoardView::Tap BoardView::move(ui::Vec2 point) {
    for (int candidate = 0; candidate < std::ssize(candidates_); ++candidate) {
        // A hit ends the search even if the board refuses the pick, as it does when the candidate
        // is taken or no cell is empty.
        if (ui::hits(candidates_[candidate].plate, point))
            return board_.addOneFontFormSelectToTarget(candidate) ? Tap::Moved : Tap::Refused;
    }
    for (int cell = 0; cell < std::ssize(cells_); ++cell) {
        if (ui::hits(cells_[cell].plate, point))
            return board_.fontBackToSelectFromTarget(cell) ? Tap::Moved : Tap::Refused;
    }
    return Tap::Missed;
}

void BoardView::reveal(int count) {
    board_.reveal(count);
    showFonts();
}

void BoardView::startBlinking() const {
    // Blinks the labels of the cells alone; the plates stay still.
    for (const Tile& cell : cells_) ui::blinkForever(*cell.label);
}

void BoardView::stopBlinking() const {
    for (const Tile& cell : cells_) {
        cell.label->stopAllActions();
        // The blinking may have been stopped while a label was hidden. Showing them all suits a
        // full answer, the state in which GuessScreen blinks them.
        cell.label->setVisible(true);
    }
}

void BoardView::changeTargetFontLabelColor(engine::Color color) const {
    for (const Tile& cell : cells_) cell.label->setColor(color);
}

void BoardView::hiddenOrShowAllSelectFonts(bool show) const {
    for (const Tile& candidate : candidates_) {
        // Takes the plates away too, unlike showFonts(), so that the whole grid disappears.
        candidate.plate->setVisible(show);
        candidate.label->setVisible(show);
    }
}

void BoardView::remove() {
    for (auto* tiles : {&cells_, &candidates_}) {
        // The vectors are emptied as the nodes go, so no pointers to removed nodes stay behind and
        // later taps miss. The board keeps its cells, however, so reveal() must not follow:
        // showFonts() would index the empty cells_.
        for (const Tile& tile : std::exchange(*tiles, {})) {
            tile.plate->removeFromParent();
            tile.label->removeFromParent();
        }
    }
}

}  // namespace spelling
