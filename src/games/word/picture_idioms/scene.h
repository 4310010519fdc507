#pragma once

#include "games/word/spelling/guess_screen.h"

namespace picture_idioms {

/// A rebus stands for an idiom of four characters. The first complete answer ends the level.
class Game596GameSence
    : public kit::PlayScene<Game596GameSence, shell::Game596GateSence, spelling::GuessScreen> {
public:
    Game596GameSence();

    bool init() override;

private:
    bool onHelpTouch(ui::Vec2 point) override;
    void onJudged(bool right) override;
    void showHelp1();
    void showHelp2();
    void addResultSprites(bool success);

    ui::Sprite* helpButton_ = nullptr;
    ui::Sprite* answerButton_ = nullptr;
    bool isHelp1Used_ = false;
    bool isHelp2Used_ = false;
};

}  // namespace picture_idioms
