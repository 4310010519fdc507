/*
 * Keeps a level's tiles and the choice of up to four, and tells whether the choice spells an
 * idiom. A slot is an index into tiles_, which never shrinks: a removed tile only loses its
 * onBoard flag, so slots stay valid. Choices are compared by text, so equal characters from
 * different idioms are interchangeable.
 */
#include "games/word/idiom_tiles/board.h"

#include <algorithm>

#include "ui/random.h"

namespace idiom_tiles {

Board::Board(std::vector<Idiom> idioms) : idioms_(std::move(idioms)) {
    for (const Idiom& idiom : idioms_) {
        for (const std::string& text : idiom) tiles_.push_back({text});
    }
    ui::shuffleBySwaps(tiles_);
}

int Board::placeOf(int slot) const {
    const auto place = std::find(selection_.begin(), selection_.end(), slot);
    return place == selection_.end() ? 0 : int(place - selection_.begin()) + 1;
}

void Board::toggle(int slot) {
    if (const int place = placeOf(slot)) return selection_[place - 1].reset();
    // A gap is filled first: with slots 3, 7 and 9 chosen, taking out 7 makes the next tile the
    // second character, before 9. A full choice ignores further tiles.
    const auto free = std::find(selection_.begin(), selection_.end(), std::nullopt);
    if (free != selection_.end()) *free = slot;
}

std::vector<int> Board::choice() const {
    std::vector<int> slots;
    for (const auto& slot : selection_) {
        if (slot) slots.push_back(*slot);
    }
    return slots;
}

bool Board::isChoiceFull() const {
    return choice().size() == idiomLength;
}

bool Board::isChoiceRight() const {
    const auto shows = [this](int slot, const std::string& text) { return textAt(slot) == text; };
    return std::ranges::any_of(
        idioms_, [&](const Idiom& idiom) { return std::ranges::equal(choice(), idiom, shows); });
}

void Board::removeChoice() {
    // The flags come first, because choice() reads the selection that clearChoice() empties.
    for (const int slot : choice()) tiles_[slot].onBoard = false;
    clearChoice();
}

bool Board::isCleared() const {
    return std::ranges::none_of(tiles_, &Tile::onBoard);
}

// Goes by the texts left on the board, not by which idioms have been spelled already.
std::optional<Idiom> Board::hint() const {
    const auto isThere = [this](const std::string& text) {
        return std::ranges::any_of(tiles_,
                                   [&](const Tile& tile) { return tile.onBoard && tile.text == text; });
    };
    for (const Idiom& idiom : idioms_) {
        if (std::ranges::all_of(idiom, isThere)) return idiom;
    }
    return std::nullopt;
}

}  // namespace idiom_tiles
