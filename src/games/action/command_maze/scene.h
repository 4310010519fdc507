#pragma once

#include "games/action/command_maze/hero.h"
#include "games/action/command_maze/maze.h"
#include "games/action/command_maze/program_panel.h"
#include "games/action/command_maze/tray.h"
#include "games/kit/play_scene.h"
#include "games/kit/result_panel.h"

namespace command_maze {

/// The player lines up commands and presses GO; the hero walks them, and wins by reaching its home.
class Game636GameSence : public kit::PlayScene<Game636GameSence, shell::Game636GateSence> {
public:
    bool init() override;
    void keyback() override;

    void onTouchBegan(ui::Vec2 point) override;
    void onTouchMoved(ui::Vec2 point) override;
    void onTouchEnded(ui::Vec2 point) override;

private:
    enum class Phase { Editing, Running, Over };

    // Building and editing, in scene.cpp

    void addTopBar();
    void loadTmxObjs();
    void addHero(ui::Vec2 place);
    void addHome(ui::Vec2 place);
    void showFirstTip(ui::Vec2 from, ui::Vec2 to);
    void stopFirstTip();

    void addOneRightCommand(Direction direction, int slot);
    void onCommandButtonClicked(int slot, int by);
    void onGoButtonClicked();
    void onClearButtonClicked();
    void clearAllRightCommand();

    // Walking the program, in run.cpp

    void runRightCommand(int slot);
    void takeStep();
    void heroMovetOneStep(Cell cell);
    void heroMovetOneStepCallback();
    void resetAll();
    void heroReset();
    void commandReset();
    void win();
    void runHeroWinAnim();
    void showResult();

    /// Empty when the level was refused, and then nothing else is built.
    std::optional<Maze> maze_;
    Program program_;
    Phase phase_ = Phase::Editing;
    Cell heroCell_;
    int currentSlot_ = 1;
    int stepsLeft_ = 0;

    ui::Sprite* backButton_ = nullptr;
    Game636Hero* hero_ = nullptr;
    Tray tray_;
    ProgramPanel panel_;
    kit::ResultPanel result_;
    ui::Sprite* handTip_ = nullptr;
    bool owesCountTip_ = false;
};

}  // namespace command_maze
