#pragma once

#include "engine/scene/progress_timer.h"
#include "ui/nodes.h"

namespace fish {

/// What keeps its place in the window while the sea scrolls: the back button, the chart of what the
/// hero may eat, and the score bar. Its own coordinates are the window's.
class ScoreBoard : public ui::Node {
public:
    ScoreBoard();

    bool backButtonHolds(ui::Vec2 windowPoint) const { return ui::hits(&backButton_, windowPoint); }
    void showScore(int score, int targetScore);
    void updateTop(int level);
    /// Where the chart shows the fish that a level from 2 on makes edible.
    static ui::Vec2 placeOfLevel(int level);

private:
    ui::Sprite& backButton_;
    ui::Sprite& chart_;
    engine::ProgressTimer& scoreBar_;
};

}  // namespace fish
