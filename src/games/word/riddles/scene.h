#pragma once

#include "games/word/spelling/guess_screen.h"

namespace riddles {

/// A riddle with an answer of up to five characters. A wrong answer costs nothing and may be corrected.
class Game598GameSence
    : public kit::PlayScene<Game598GameSence, shell::Game598GateSence, spelling::GuessScreen> {
public:
    Game598GameSence();

    bool init() override;

private:
    bool onHelpTouch(ui::Vec2 point) override;
    void onJudged(bool right) override;
    void showHelp2();
    void showIsRightCallback(bool right);
    void addResultSprites();

    ui::Sprite* helpButton_ = nullptr;
    bool isHelpUsed_ = false;
};

}  // namespace riddles
