// How a finger grows, shortens and ends a chain.

#include "games/puzzle/fruit_links/scene.h"
#include "ui/sound.h"

namespace fruit_links {

std::optional<int> GameSence23::cellAt(ui::Vec2 point) const {
    for (int cell = 1; cell <= cellCount; ++cell) {
        if (ui::hits(fruits_[cell], point)) return cell;
    }
    return std::nullopt;
}

void GameSence23::dragOnto(int cell) {
    // Needs a chain with at least one cell, as back() of an empty vector is undefined.
    const int newest = chain_.back();
    if (cell == newest) return;
    // Must be tested before the search of the whole chain. In a chain A, B, C, going back to B
    // drops C, while touching A ends the chain.
    if (chain_.size() > 1 && cell == chain_[chain_.size() - 2]) {
        ui::playEffect("ef_unselected.mp3");
        dropNewest();
    } else if (std::ranges::find(chain_, cell) != chain_.end()) {
        boon();
    } else if (isNear(newest, cell) && board_.at(cell).type == board_.at(newest).type) {
        addQiPao(cell);
    }
}

void GameSence23::addQiPao(int cell) {
    ui::playEffect("ef_selected.mp3");
    fruits_[cell]->addBubble();
    chain_.push_back(cell);
}

void GameSence23::dropNewest() {
    fruits_[chain_.back()]->removeBubble();
    chain_.pop_back();
}

void GameSence23::boon() {
    if (chain_.empty()) return;
    // One fruit is no chain: it loses its bubble and stays on the board.
    if (chain_.size() == 1) return dropNewest();
    ui::playEffect("ef_xiaochu.mp3");
    deleteSelectQiPaoAndFruit();
}

}  // namespace fruit_links
