#pragma once

#include "games/word/spelling/board.h"
#include "ui/nodes.h"

namespace spelling {

/// A board on the screen.
class BoardView {
public:
    struct Layout {
        /// What the names of the pictures begin with.
        std::string prefix;
        float cellScale = 0.22f;
        float cellFontSize = 90;
        std::function<ui::At(int cell)> cellAt;
        std::function<ui::At(int candidate)> candidateAt;
    };

    /// A character on its plate.
    struct Tile {
        ui::Sprite* plate;
        ui::Label* label;
    };

    enum class Tap { Missed, Refused, Moved };

    BoardView(ui::Node& screen, Board board, const Layout& layout);

    const Board& board() const { return board_; }
    const std::vector<Tile>& candidates() const { return candidates_; }

    /// Picks the candidate or empties the cell under the point.
    Tap tap(ui::Vec2 point);
    void reveal(int count);

    void startBlinking() const;
    void stopBlinking() const;
    void changeTargetFontLabelColor(engine::Color color) const;
    void hiddenOrShowAllSelectFonts(bool show) const;
    /// Takes every tile off the screen.
    void remove();

private:
    void addTargetFontBgAndLabel(ui::Node& screen, const Layout& layout);
    void addSelectFontBgAndLabel(ui::Node& screen, const Layout& layout);
    Tap move(ui::Vec2 point);
    void showFonts() const;

    Board board_;
    std::vector<Tile> cells_;
    std::vector<Tile> candidates_;
};

}  // namespace spelling
