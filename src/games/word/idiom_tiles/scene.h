#pragma once

#include "games/kit/play_scene.h"
#include "games/word/idiom_tiles/tiles.h"

namespace idiom_tiles {

/// Four tiles that spell an idiom vanish; the level is won by clearing the board before the bar fills.
class GameSence55 : public kit::PlayScene<GameSence55, shell::Game55GateSence> {
public:
    bool init() override;
    void onTouchBegan(ui::Vec2 point) override;

private:
    static constexpr int totalSeconds = 180;

    void tick();
    void tapBoard(ui::Vec2 point);
    void judge();
    void endAttempt(bool right);
    void tapHelp();
    void showHint();
    void closeHint();
    void changePoints(int change);
    void finish(bool won);

    std::optional<Tiles> tiles_;
    ui::Sprite* backButton_ = nullptr;
    ui::Sprite* helpButton_ = nullptr;
    ui::Label* pointsLabel_ = nullptr;
    ui::Node* timeBar_ = nullptr;
    /// Both are null while no hint is open.
    ui::Sprite* helpPanel_ = nullptr;
    ui::Label* helpLabel_ = nullptr;
    /// Stored only with the first win of the level.
    int points_ = 0;
    /// Only for the ticking sound; the bar keeps the time limit.
    int secondsLeft_ = totalSeconds;
    int endTicks_ = 0;
    bool judging_ = false;
    bool won_ = false;
    bool over_ = false;
};

}  // namespace idiom_tiles
