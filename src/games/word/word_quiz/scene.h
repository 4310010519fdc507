/*
 * Holds the state of one play of a level: which question is on, how many were right, the seconds
 * left and the labels that show them. One flag, askActive_, gates both tapBoard and tick, and it
 * stays down from the end of a question until the next board has slid in.
 */
#pragma once

#include "games/kit/play_scene.h"
#include "games/word/spelling/board_view.h"

namespace word_quiz {

/// A level is a run of questions against the clock, each answered by picking characters.
class GameSence408 : public kit::PlayScene<GameSence408, shell::Game408GateSence> {
public:
    bool init() override;
    void onTouchBegan(ui::Vec2 point) override;

private:
    static constexpr int secondsPerAsk = 30;

    void gateInfoRun();
    void initGame();
    void updatePoint() const;
    void updateRight() const;
    void updateTime() const;

    void showAsk();
    void spriteMoveTo(ui::Node& node, float x);
    void spriteMoveToCallback();
    void tapBoard(ui::Vec2 point);
    void tick();

    void showRoundResult(bool right);
    void playPointAnimam(ui::Vec2 from, bool right);
    void playPointAnimamFinishCallback(bool right);
    void updateData();
    void changeToNextAsk();
    void addResultSprites(bool pass);

    std::optional<spelling::BoardView> view_;
    ui::Sprite* backButton_ = nullptr;
    // Both result buttons are null until addResultSprites runs.
    ui::Sprite* retryButton_ = nullptr;
    ui::Sprite* nextButton_ = nullptr;
    ui::Label* askNoLabel_ = nullptr;
    ui::Label* rightLabel_ = nullptr;
    ui::Label* timeLabel_ = nullptr;
    ui::Label* askLabel_ = nullptr;
    int askNo_ = 1;
    int rightCount_ = 0;
    int timeLeft_ = secondsPerAsk;
    // Plates and labels still sliding in; the board opens when this is back at 0.
    int movesUnderWay_ = 0;
    /// The board takes taps and the clock runs.
    bool askActive_ = false;
};

}  // namespace word_quiz
