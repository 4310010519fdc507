/*
 * Draws a level's tiles and keeps them in step with board_. A slot number indexes tileBacks_ and
 * tileLabels_ alike, and removed tiles are hidden rather than erased, so the numbers stay valid.
 * toggle() changes the board first and then the picture, whereas clearChoice() and removeChoice()
 * change the board last, because they still need its list of chosen slots.
 */
#include "games/word/idiom_tiles/tiles.h"

#include "ui/effects.h"

namespace idiom_tiles {
namespace {

constexpr int columns = 6;
constexpr float labelScale = 0.5f;

/// The strings table numbers the characters through all levels.
std::vector<Idiom> idiomsOf(int level) {
    int key = 1;
    // Skips the keys of the earlier levels: level 1 starts at key 1, level 2 at 1 + idiomLength *
    // idiomCount(1).
    for (int earlier = 1; earlier < level; ++earlier) key += idiomLength * idiomCount(earlier);
    std::vector<Idiom> idioms(idiomCount(level));
    for (Idiom& idiom : idioms) {
        for (std::string& text : idiom) text = ui::text("game55_" + std::to_string(key++));
    }
    return idioms;
}

ui::At positionOf(int slot) {
    // Slot 8 is row 1, column 2, which gives the point {42, 20}.
    const auto [row, column] = std::div(slot, columns);
    return {10 + 16 * column, 10 + 10 * row};
}

std::string backFor(int place) {
    return place == 0 ? "game55_select_font_bg.png" : ui::numbered("game55_select_font_bg", place);
}

}  // namespace

Tiles::Tiles(ui::Node& screen, int level) : screen_(screen), board_(idiomsOf(level)) {
    for (int slot = 0; slot < board_.tileCount(); ++slot)
        tileBacks_.push_back(&ui::picture(screen, backFor(0), {positionOf(slot)}));
    for (int slot = 0; slot < board_.tileCount(); ++slot) {
        const ui::Vec2 at = positionOf(slot).point - ui::design({1, 1});
        tileLabels_.push_back(&ui::label(screen, board_.textAt(slot), {64}, {at, labelScale}));
    }
}

std::optional<int> Tiles::slotAt(ui::Vec2 point) const {
    for (int slot = 0; slot < board_.tileCount(); ++slot) {
        // A removed tile keeps its sprite, so the board has to be asked as well.
        if (board_.isOnBoard(slot) && ui::hits(tileBacks_[slot], point)) return slot;
    }
    return std::nullopt;
}

void Tiles::toggle(int slot) {
    board_.toggle(slot);
    tileBacks_[slot]->setPicture(backFor(board_.placeOf(slot)));
}

void Tiles::pulseChoice() const {
    for (const int slot : board_.choice()) ui::pulse(*tileLabels_[slot], 1.2f);
}

void Tiles::clearChoice() {
    for (const int slot : board_.choice()) {
        tileBacks_[slot]->setPicture(backFor(0));
        tileLabels_[slot]->stopAllActions();
        // The pulse may have been stopped halfway, so the scale is put back by hand.
        tileLabels_[slot]->setScale(ui::Scale(labelScale).factors);
    }
    board_.clearChoice();
}

void Tiles::removeChoice() {
    for (const int slot : board_.choice()) {
        tileBacks_[slot]->setVisible(false);
        tileLabels_[slot]->stopAllActions();
        tileLabels_[slot]->setVisible(false);
        // Played on the screen, since the tile's own nodes are now hidden.
        ui::runAnimOnce(screen_, "eff4_", 7, positionOf(slot), 0.9, 0.15s);
    }
    board_.removeChoice();
}

}  // namespace idiom_tiles
