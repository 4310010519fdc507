#pragma once

#include "games/word/idiom_tiles/board.h"
#include "ui/nodes.h"

namespace idiom_tiles {

/// A level's board on the screen.
class Tiles {
public:
    Tiles(ui::Node& screen, int level);

    const Board& board() const { return board_; }
    /// Of the tiles that are left.
    std::optional<int> slotAt(ui::Vec2 point) const;

    void toggle(int slot);
    void pulseChoice() const;
    void clearChoice();
    void removeChoice();

private:
    ui::Node& screen_;
    Board board_;
    std::vector<ui::Sprite*> tileBacks_;
    std::vector<ui::Label*> tileLabels_;
};

}  // namespace idiom_tiles
