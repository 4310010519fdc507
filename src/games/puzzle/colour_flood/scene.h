#pragma once

#include "games/kit/clock.h"
#include "games/kit/result_panel.h"
#include "games/kit/top_bar.h"
#include "games/puzzle/colour_flood/board.h"
#include "ui/screen.h"

namespace colour_flood {

/// Flood the board from its top left corner, one colour at a time. The fewest steps are the record.
class GameSence32 : public ui::ScreenOf<GameSence32> {
public:
    /// Kept as in every play scene, though this game has no levels.
    static inline int id = 1;

    static ui::ScenePtr createScene(int level);

    bool init() override;
    void onTouchBegan(ui::Vec2 point) override;
    void keyback() override;

private:
    void addTopBar();
    void addBlocks();
    void addColourButtons();
    void chooseColour(int colour);
    void showResult(bool won);
    void onResultTouch(ui::Vec2 point);

    Board board_{Board::deal()};
    kit::Clock clock_;
    kit::ResultPanel result_;
    /// 0 while there is no record.
    int bestSteps_ = 0;
    int steps_ = 0;
    engine::ProgressTimer* timeBar_ = nullptr;
    ui::Label* stepsLabel_ = nullptr;
    ui::Sprite* backButton_ = nullptr;
    std::vector<ui::Sprite*> blocks_;
    /// The first is colour 1.
    std::vector<ui::Sprite*> colourButtons_;
};

}  // namespace colour_flood
